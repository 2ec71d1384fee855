#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace pelvaro {

inline bool isNullOrEmpty(std::string_view text) {
    return text.empty();
}
/// In bytes.
inline int getLength(std::string_view text) {
    return static_cast<int>(text.size());
}
inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
inline bool areEqual(std::string_view a, std::string_view b) {
    return a == b;
}
/// Only ASCII letters have a case here.
bool areEqualIgnoreCase(std::string_view a, std::string_view b);
std::string toLowerCase(std::string_view text);
/// -1 when the byte does not occur.
int indexOfChar(char byte, std::string_view data);

/// Keeps empty pieces, so there is always one more piece than there are separators.
std::vector<std::string> split(std::string_view text, char separator);

/// The decimal number that the text starts with, after any blanks; 0 when there is none. One that does not
/// fit stops at the limit of the type.
int leadingInteger(std::string_view text);

inline constexpr int kToTheEnd = std::numeric_limits<int>::max();
/// Counts characters, not bytes. A negative start or length counts from the end.
std::string utf8SubStr(std::string_view text, int start, int length = kToTheEnd);
/// The first `characters` characters.
std::string shorten(std::string_view text, int characters);

/// True for the empty text too.
bool isInteger(std::string_view text);
bool isInaTozAtoZ0to9or_(char byte);
/// True for the empty text too.
bool isInaTozAtoZ0to9or_(std::string_view text);

bool isUsernameLengthValid(std::string_view name);
bool isUserNameNotInProhibited(std::string_view name);
bool isEasyPassword(std::string_view userName, std::string_view password);

}  // namespace pelvaro
