/*
 * Renders a paint function into a complete PNG file held in memory. Points are sampled pixel by
 * pixel into rows of raw RGBA bytes, zlib deflates the rows in one go, and the result is wrapped
 * in checksummed chunks. Nothing is kept between calls.
 */
#include "standin/Png.h"

#include <zlib.h>

#include <cmath>

namespace pelvaro::standin {
namespace {

// Keeps only the low 32 bits: 0x11223344 becomes the bytes 11 22 33 44.
std::string bigEndian(std::uint64_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

const Bytef* bytesOf(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

// The checksum covers type and data, while the length counts the data alone.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    return bigEndian(data.size()) + checked + bigEndian(crc32_z(0, bytesOf(checked), checked.size()));
}

// compressBound gives room for the worst case; compress then stores the real length in `size`, to
// which the string is cut.
std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(bytes), bytes.size());
    packed.resize(size);
    return packed;
}

using Paint = std::function<std::uint32_t(double x, double y)>;

/// The colours are weighted by their opacity, so that a transparent point lends a pixel none of its colour.
std::uint32_t mean(const Paint& paint, double x, double y, double pixel, int samples) {
    double red = 0, green = 0, blue = 0, opacity = 0;
    // Spreads the points evenly about the centre: two samples lie at -0.25 and +0.25 of a pixel.
    const auto offset = [&](int step) { return pixel * ((step + 0.5) / samples - 0.5); };
    for (int down = 0; down < samples; ++down)
        for (int across = 0; across < samples; ++across) {
            const std::uint32_t colour = paint(x + offset(across), y + offset(down));
            const double alpha = colour & 0xFF;
            red += alpha * (colour >> 24);
            green += alpha * ((colour >> 16) & 0xFF);
            blue += alpha * ((colour >> 8) & 0xFF);
            opacity += alpha;
        }
    // A wholly transparent pixel would divide by zero below.
    if (opacity == 0) return 0;
    const auto channel = [](double value) { return static_cast<std::uint32_t>(std::lround(value)); };
    // One opaque red point and three transparent ones give red 255 and opacity 255 / 4, rounded to
    // 64: 0xFF000040.
    return channel(red / opacity) << 24 | channel(green / opacity) << 16 | channel(blue / opacity) << 8 |
           channel(opacity / (samples * samples));
}

}  // namespace

std::string paintPng(int side, const Paint& paint, int samples) {
    // Points are taken at pixel centres: a side of 4 gives -0.75, -0.25, 0.25 and 0.75.
    const double pixel = 2.0 / side;
    const auto coordinate = [pixel](int index) { return (index + 0.5) * pixel - 1; };
    std::string rows;
    for (int y = 0; y < side; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < side; ++x)
            rows += bigEndian(samples > 1 ? mean(paint, coordinate(x), coordinate(y), pixel, samples)
                                          : paint(coordinate(x), coordinate(y)));
    }
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    const std::string size = bigEndian(static_cast<std::uint64_t>(side));
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", size + size + eightBitRgba) + chunk("IDAT", deflated(rows)) +
           chunk("IEND", "");
}

}  // namespace pelvaro::standin
