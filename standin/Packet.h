#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/BufferWriter.h"
#include "core/net/wire/QZEvent.h"

namespace pelvaro::standin {

/// One byte on the wire, from a number, a flag or any enumeration.
struct Byte {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr Byte(T from) : value(static_cast<std::int8_t>(from)) {}

    auto operator<=>(const Byte&) const = default;

    std::int8_t value;
};

/// A packet written field by field: `Packet(Event::TableJoined).byte(game).byte(room).byte(table)`.
class Packet {
public:
    explicit Packet(Byte type) : type_(type) {}

    Packet& byte(Byte value);
    /// A value beyond 32 bits is held at the nearest that fits.
    Packet& int32(std::int64_t value);
    Packet& int64(std::int64_t value);
    Packet& string(std::string_view text);
    /// Each value as a byte, with no count before them.
    template <class Range>
    Packet& bytes(const Range& values) {
        for (const auto& value : values) byte(value);
        return *this;
    }

    QZEvent event() const;

private:
    Byte type_;
    BufferWriter out_;
};

}  // namespace pelvaro::standin
