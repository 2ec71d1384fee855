/*
 * Copies the page in one pass and writes the cap in place of any span that is too large. Outside
 * such attributes it goes character by character, with inTag telling markup from text. A span
 * attribute is copied up to its digits, then its number is checked, and the scan resumes right
 * behind it.
 */
#include "desktop/web/TableSpans.h"

#include <cctype>

namespace pelvaro::desktop {
namespace {

bool startsWithName(std::string_view text, std::string_view name) {
    if (text.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != name[i]) return false;
    return true;
}

// The cast matters because bytes of UTF-8 text can be negative as char, which std::isspace does
// not accept.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string limitTableSpans(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    bool inTag = false;
    std::size_t at = 0;
    while (at < html.size()) {
        const char c = html[at];
        if (c == '<') inTag = true;
        if (c == '>') inTag = false;
        const std::string_view rest = html.substr(at);
        const bool named = startsWithName(rest, "colspan") || startsWithName(rest, "rowspan");
        // A blank or a quote must come before the name, so data-colspan is copied untouched.
        const bool standsAlone =
            at == 0 || isSpace(html[at - 1]) || html[at - 1] == '"' || html[at - 1] == '\'';
        if (!inTag || !named || !standsAlone) {
            out += c;
            ++at;
            continue;
        }
        // The name, then "=" with spaces and a quote allowed around it, then the digits.
        std::size_t digits = at + 7;
        while (digits < html.size() && isSpace(html[digits])) ++digits;
        // Without "=" only the seven letters of the name are copied, so the main loop still sees a
        // ">" that follows.
        if (digits >= html.size() || html[digits] != '=') {
            out.append(rest.substr(0, 7));
            at += 7;
            continue;
        }
        ++digits;
        while (digits < html.size() && (isSpace(html[digits]) || html[digits] == '"' || html[digits] == '\''))
            ++digits;
        std::size_t end = digits;
        while (end < html.size() && isDigit(html[end])) ++end;
        out.append(html.substr(at, digits - at));
        const std::string_view number = html.substr(digits, end - digits);
        // Leading zeros do not make a number large.
        const std::string_view significant =
            number.substr(std::min(number.find_first_not_of('0'), number.size()));
        // The length is tested first, so std::stol gets at most four digits and cannot overflow.
        // 0012000 becomes 12000, five digits, and is capped; 0007 counts as 7 and is copied with
        // its zeros. A number of zeros alone leaves nothing to convert.
        const bool tooMany =
            significant.size() > 4 ||
            (!significant.empty() && std::stol(std::string(significant)) > kMostSpannedCells);
        if (tooMany) {
            out += std::to_string(kMostSpannedCells);
        } else {
            out.append(number);
        }
        at = end;
    }
    return out;
}

}  // namespace pelvaro::desktop
