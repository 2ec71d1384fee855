/*
 * Holds the text helpers and the checks on user names and passwords. Case folding and the
 * character classes look at single bytes and know ASCII alone, while utf8SubStr() and shorten()
 * count whole characters by way of characterOffsets(). The name and password checks build on the
 * case folding, so accented letters are compared as they stand. None of the functions keeps state.
 */
#include "core/session/model/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace pelvaro {
namespace {

constexpr std::size_t kMaxUserNameBytes = 20;
// Must be written in lower case, because they are searched for in a lowered copy of the name.
constexpr std::string_view kProhibitedInNames[] = {"admin", "pelvaro", "quantri"};
constexpr std::string_view kEasyPasswords[] = {"abcdef", "123456", "qwerty", "012345", "1234567890",
                                               "asdfgh", "zxcvbn", "poiuyt", "lkjhgf", "mnbvcx"};

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}
char lowerCase(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

/// Where each character starts, and then where the text ends; nothing for a byte that UTF-8 never uses.
std::optional<std::vector<std::size_t>> characterOffsets(std::string_view text) {
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead > 0xF7) return std::nullopt;
        offsets.push_back(at);
        // The lead byte alone gives the length; the bytes after it are not examined. A stray
        // continuation byte counts as a character of its own, and a character cut off at the end
        // stops at the end of the text.
        at += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    }
    offsets.push_back(text.size());
    return offsets;
}

}  // namespace

bool areEqualIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

std::string toLowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), lowerCase);
    return lower;
}

int indexOfChar(char byte, std::string_view data) {
    const std::size_t at = data.find(byte);
    return at == data.npos ? -1 : static_cast<int>(at);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        // Without a further separator the end is npos, and substr() then takes all that is left.
        // Splitting "a..b" at dots gives "a", "" and "b".
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

int leadingInteger(std::string_view text) {
    // For a text of blanks alone the search gives npos, which min() cuts to the length so that the
    // text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars() takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    // On failure from_chars() leaves the value alone, so a text without a number gives the initial
    // 0, and overflow has to be told apart by its error code.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return value;
}

std::string utf8SubStr(std::string_view text, int start, int length) {
    const auto offsets = characterOffsets(text);
    if (!offsets) return {};
    const std::int64_t count = std::ssize(*offsets) - 1;
    // Sums are made in 64 bits, so kToTheEnd cannot overflow. For "Phỏm" the offsets are 0, 1, 2,
    // 5, 6; start -2 and length 1 give first 2 and last 3, which is bytes 2 to 5, "ỏ".
    const std::int64_t first = start < 0 ? std::max<std::int64_t>(start + count, 0) : start;
    const std::int64_t last = length < 0 ? count + length : std::min(first + length, count);
    // Also catches a start beyond the end, before it could index past the offsets.
    if (first >= last) return {};
    return std::string(text.substr((*offsets)[first], (*offsets)[last] - (*offsets)[first]));
}

std::string shorten(std::string_view text, int characters) {
    return utf8SubStr(text, 0, characters);
}

bool isInteger(std::string_view text) {
    // A sign is not a digit, so "-5" fails.
    return std::ranges::all_of(text, isDigit);
}

bool isInaTozAtoZ0to9or_(char byte) {
    const char lower = lowerCase(byte);
    return byte == '_' || isDigit(byte) || (lower >= 'a' && lower <= 'z');
}

bool isInaTozAtoZ0to9or_(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return isInaTozAtoZ0to9or_(byte); });
}

bool isUsernameLengthValid(std::string_view name) {
    // The limit is in bytes, so an accented letter uses up more than one.
    return !name.empty() && name.size() <= kMaxUserNameBytes;
}

bool isUserNameNotInProhibited(std::string_view name) {
    const std::string lower = toLowerCase(name);
    // Finds the words anywhere in the name: "SuperAdmin1" is refused.
    return std::ranges::none_of(kProhibitedInNames, [&](auto word) { return contains(lower, word); });
}

bool isEasyPassword(std::string_view userName, std::string_view password) {
    // Compares the whole password, ignoring case: "Qwerty" matches, "qwerty1" does not.
    const auto matches = [&](std::string_view guess) { return areEqualIgnoreCase(password, guess); };
    return password.empty() || matches(userName) || std::ranges::any_of(kEasyPasswords, matches);
}

}  // namespace pelvaro
