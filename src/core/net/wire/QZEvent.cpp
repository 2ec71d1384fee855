/*
 * Reads the size, type and payload out of a packet's raw bytes.
 */
#include "core/net/wire/QZEvent.h"

#include <algorithm>

namespace pelvaro {

std::size_t NetworkPackage::announcedSize(std::string_view stream) {
    if (stream.size() < kLengthSize) return 0;
    // The length bytes 0 and 6 give 2 + 6 = 8.
    return kLengthSize + (static_cast<std::uint8_t>(stream[0]) << 8 | static_cast<std::uint8_t>(stream[1]));
}

std::int8_t NetworkPackage::getType() const {
    return bytes_.size() < kHeaderSize ? 0 : static_cast<std::int8_t>(bytes_[kLengthSize]);
}

std::string_view NetworkPackage::getPayload() const {
    // The clamp keeps `substr` from throwing on a packet shorter than its header.
    return std::string_view(bytes_).substr(std::min<std::size_t>(kHeaderSize, bytes_.size()));
}

}  // namespace pelvaro
