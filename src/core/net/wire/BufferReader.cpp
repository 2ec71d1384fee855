/*
 * Decodes big-endian fields by cutting them off the front of the unread bytes through `take`.
 */
#include "core/net/wire/BufferReader.h"

#include <utility>

namespace pelvaro {

std::string_view BufferReader::take(std::size_t size) {
    if (size > unread_.size()) {
        overrun_ = true;
        // Dropping the rest makes later field reads fail too.
        return unread_ = {};
    }
    // With 5 bytes unread, taking 2 returns the first 2 and leaves 3.
    return std::exchange(unread_, unread_.substr(size)).substr(0, size);
}

std::uint64_t BufferReader::readNumber(std::size_t size) {
    std::uint64_t value = 0;
    // The unsigned cast stops a byte such as 0xFF from sign-extending over the bytes already read.
    for (const char byte : take(size)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::string BufferReader::readString() {
    const std::string_view text = take(readNumber(2));
    return std::string(text.substr(0, text.find('\0')));
}

}  // namespace pelvaro
