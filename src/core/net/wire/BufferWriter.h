#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/net/wire/QZEvent.h"

namespace pelvaro {

/// Encodes the fields of a payload. A field that would not fit the packet is refused whole. `Packet` is the
/// convenient way to use it.
class BufferWriter {
public:
    static constexpr std::size_t kMaxPayloadSize = 0xFFFE;

    bool writeByte(std::int8_t value) { return writeNumber(value, sizeof value); }
    bool writeInt32(std::int32_t value) { return writeNumber(value, sizeof value); }
    bool writeInt64(std::uint64_t value) { return writeNumber(value, sizeof value); }
    /// A string: its 2-byte length, then its bytes.
    bool writeBytes(std::string_view text);
    bool writeBytes(const char* text) { return text != nullptr && writeBytes(std::string_view(text)); }

    int getTotalSize() const { return static_cast<int>(payload_.size()) + NetworkPackage::kHeaderSize; }
    NetworkPackage getDataPackage(std::int8_t type) const;

private:
    bool hasRoomFor(std::size_t size) const { return size <= kMaxPayloadSize - payload_.size(); }
    bool writeNumber(std::uint64_t value, std::size_t size);

    std::string payload_;
};

}  // namespace pelvaro
