#pragma once

#include <string>
#include <string_view>

/// Stepping through UTF-8. A malformed byte counts as one character.
namespace pelvaro::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Reads the character at `offset` and moves past it.
char32_t decode(std::string_view text, std::size_t& offset);
void append(std::string& text, char32_t character);
std::size_t next(std::string_view text, std::size_t offset);
std::size_t previous(std::string_view text, std::size_t offset);
int length(std::string_view text);

}  // namespace pelvaro::utf8
