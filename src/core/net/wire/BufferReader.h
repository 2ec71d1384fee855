#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/net/wire/QZEvent.h"

namespace pelvaro {

/// Takes a payload apart, field by field. A read that would pass the end gives 0 or "", and so does every
/// read after it: the reader has then overrun and is no longer readable, which ends any list.
class BufferReader {
public:
    explicit BufferReader(QZEvent event)
        : event_(std::move(event)), unread_(event_.getSource().getPayload()) {}
    /// Over the bytes of one whole packet.
    explicit BufferReader(std::string packet) : BufferReader(QZEvent(NetworkPackage(std::move(packet)))) {}

    std::int8_t getEventType() const { return event_.getType(); }
    bool isReadable() const { return !unread_.empty(); }
    std::size_t remaining() const { return unread_.size(); }
    /// True once a field was asked for that the payload does not hold.
    bool hasOverrun() const { return overrun_; }

    std::int8_t readByte() { return static_cast<std::int8_t>(readNumber(1)); }
    std::uint8_t readUnsignedByte() { return static_cast<std::uint8_t>(readNumber(1)); }
    std::int32_t readInt32() { return static_cast<std::int32_t>(readNumber(4)); }
    std::int64_t readInt64() { return static_cast<std::int64_t>(readNumber(8)); }
    /// A zero byte ends the text, though the whole field is consumed.
    std::string readString();
    /// A byte as a named value: `in.readAs<GameId>()`. It may be one that has no name.
    template <class Enum>
    Enum readAs() {
        return static_cast<Enum>(readByte());
    }
    /// An optional trailing byte.
    std::int8_t readByteOr(std::int8_t fallback) { return isReadable() ? readByte() : fallback; }

private:
    std::string_view take(std::size_t size);
    std::uint64_t readNumber(std::size_t size);

    QZEvent event_;
    std::string_view unread_;
    bool overrun_ = false;
};

/// Up to `count` records, each read by `readOne(in)`. The list ends with the payload, and a record that the
/// payload cuts short is left out.
template <class ReadOne>
auto readList(BufferReader& in, int count, ReadOne readOne) {
    std::vector<std::invoke_result_t<ReadOne&, BufferReader&>> records;
    for (; count > 0 && in.isReadable(); --count) {
        auto record = std::invoke(readOne, in);
        if (!in.hasOverrun()) records.push_back(std::move(record));
    }
    return records;
}

/// Records until the payload ends: `readList(in, readPlayer)`, `readList(in, &BufferReader::readString)`.
template <class ReadOne>
auto readList(BufferReader& in, ReadOne readOne) {
    return readList(in, static_cast<int>(in.remaining()), std::move(readOne));
}

}  // namespace pelvaro
