#pragma once

#include <cstdint>

namespace pelvaro {

/// The answer to the server's check byte, sent with a report of invitations. The server applies the same
/// one-to-one transform.
constexpr std::int8_t decode(std::int8_t check) {
    return static_cast<std::int8_t>(check * 37 + 11);
}

}  // namespace pelvaro
