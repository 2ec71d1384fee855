/*
 * Turns bytes into Base64 text and back, with nullopt for text that cannot be decoded.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelvaro::base64 {

std::string encode(std::string_view bytes);
std::optional<std::string> decode(std::string_view text);

}  // namespace pelvaro::base64
