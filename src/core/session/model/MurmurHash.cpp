/*
 * Hashes a byte string four bytes at a time, then folds in the rest and scrambles the result.
 */
#include "core/session/model/MurmurHash.h"

namespace pelvaro {
namespace {

// Built by shifts, so the word does not depend on the machine's byte order: bytes 61 62 63 give
// 0x636261.
std::uint32_t littleEndian(std::string_view bytes) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        word |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return word;
}

}  // namespace

std::int32_t murmurHash2(std::string_view bytes, std::uint32_t seed) {
    constexpr std::uint32_t kMix = 0x5bd1e995;
    std::uint32_t hash = seed ^ static_cast<std::uint32_t>(bytes.size());
    for (; bytes.size() >= 4; bytes.remove_prefix(4)) {
        const std::uint32_t word = littleEndian(bytes.substr(0, 4)) * kMix;
        hash = (hash * kMix) ^ ((word ^ (word >> 24)) * kMix);
    }
    // One to three bytes are left here; a length divisible by four skips this step.
    if (!bytes.empty()) hash = (hash ^ littleEndian(bytes)) * kMix;
    hash = (hash ^ (hash >> 13)) * kMix;
    return static_cast<std::int32_t>(hash ^ (hash >> 15));
}

}  // namespace pelvaro
