/*
 * Wraps libsodium's Base64 functions so that callers deal in strings, not in buffers and lengths.
 */
#include "engine/Base64.h"

#include <sodium.h>

namespace pelvaro::base64 {
namespace {
constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
}

std::string encode(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    const std::string copy(bytes);  // never a null pointer, even when empty
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(copy.data()),
                      copy.size(), kVariant);
    // The encoded length counts a terminating null, which is no part of the text: three bytes give
    // 5, and 4 remain.
    text.pop_back();
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // Line breaks are skipped; other characters outside the alphabet make the whole text fail.
    if (!text.empty() &&
        sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), "\r\n", &length, nullptr, kVariant) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace pelvaro::base64
