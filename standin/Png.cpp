#include "standin/Png.h"

#include <zlib.h>

namespace pelvaro::standin {
namespace {

std::string bigEndian(std::uint64_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

const Bytef* bytesOf(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    return bigEndian(data.size()) + checked + bigEndian(crc32_z(0, bytesOf(checked), checked.size()));
}

std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(bytes), bytes.size());
    packed.resize(size);
    return packed;
}

}  // namespace

std::string paintPng(int side, const std::function<std::uint32_t(double x, double y)>& paint) {
    const auto coordinate = [side](int pixel) { return (2.0 * pixel + 1) / side - 1; };
    std::string rows;
    for (int y = 0; y < side; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < side; ++x) rows += bigEndian(paint(coordinate(x), coordinate(y)));
    }
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    const std::string size = bigEndian(static_cast<std::uint64_t>(side));
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", size + size + eightBitRgba) + chunk("IDAT", deflated(rows)) +
           chunk("IEND", "");
}

}  // namespace pelvaro::standin
