/*
 * Reads, writes and steps through UTF-8. Forward steps, backward steps and counting all rest on
 * decode, so they agree on where characters begin, even in malformed text.
 */
#include "engine/Utf8.h"

#include <bit>
#include <cstdint>

namespace pelvaro::utf8 {

char32_t decode(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<std::uint8_t>(text[offset++]);
    const int width = std::countl_one(lead);
    if (width == 0) return lead;
    // A stray continuation byte, an impossible lead or a cut-off sequence consumes just the lead
    // byte, so reading resumes at the next one.
    if (width == 1 || width > 4 || offset + width - 1 > text.size()) return kReplacement;
    char32_t character = lead & (0x7F >> width);
    for (const char byte : text.substr(offset, width - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    offset += width - 1;
    return character > 0x10FFFF ? kReplacement : character;
}

void append(std::string& text, char32_t character) {
    const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    const unsigned mark = trailing == 0 ? 0 : 0xFF80U >> trailing;
    // The cast keeps the low byte of the mark: 0xE9 has one trailing byte and becomes 0xC3 0xA9.
    text += static_cast<char>(mark | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::size_t next(std::string_view text, std::size_t offset) {
    if (offset < text.size()) decode(text, offset);
    return offset;
}

std::size_t previous(std::string_view text, std::size_t offset) {
    // Walks from the beginning, so the cost grows with the offset; offset 0 gives 0.
    std::size_t before = 0;
    for (std::size_t at = 0; at < offset && at < text.size(); at = next(text, at)) before = at;
    return before;
}

int length(std::string_view text) {
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at = next(text, at)) ++count;
    return count;
}

}  // namespace pelvaro::utf8
