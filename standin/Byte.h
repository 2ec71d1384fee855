#pragma once

#include <compare>
#include <cstdint>

#include "core/net/wire/Packet.h"

namespace pelvaro::standin {

/// A request id or a sub-type, from whichever enumeration names it.
struct Byte {
    template <WireNumber T>
    constexpr Byte(T from) : value(static_cast<std::int8_t>(from)) {}

    auto operator<=>(const Byte&) const = default;

    std::int8_t value;
};

}  // namespace pelvaro::standin
