/*
 * Appends fields to a payload in big-endian order, then frames it with a length and a type.
 */
#include "core/net/wire/BufferWriter.h"

namespace pelvaro {
namespace {

constexpr std::size_t kCountSize = 2;

void appendBigEndian(std::string& bytes, std::uint64_t value, std::size_t size) {
    while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
}

}  // namespace

bool BufferWriter::writeNumber(std::uint64_t value, std::size_t size) {
    if (!hasRoomFor(size)) return false;
    appendBigEndian(payload_, value, size);
    return true;
}

bool BufferWriter::writeBytes(std::string_view text) {
    // Length and text are checked together, so a refused string leaves no stray length behind.
    if (!hasRoomFor(kCountSize + text.size())) return false;
    appendBigEndian(payload_, text.size(), kCountSize);
    payload_ += text;
    return true;
}

NetworkPackage BufferWriter::getDataPackage(std::int8_t type) const {
    std::string bytes;
    bytes.reserve(getTotalSize());
    // The length leaves itself out: a 5-byte payload announces 6 and makes 8 bytes.
    appendBigEndian(bytes, sizeof type + payload_.size(), NetworkPackage::kLengthSize);
    bytes += static_cast<char>(type);
    bytes += payload_;
    return NetworkPackage(std::move(bytes));
}

}  // namespace pelvaro
