#pragma once

#include <cstdint>
#include <string_view>

namespace pelvaro {

/// The 32-bit MurmurHash2 of an address, by which its downloaded picture is named on disk.
std::int32_t murmurHash2(std::string_view bytes, std::uint32_t seed = 0xc70f6907);

}  // namespace pelvaro
