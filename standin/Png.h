#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pelvaro::standin {

/// A square PNG file. `paint` gives the 0xRRGGBBAA of a point; both coordinates run from -1 to 1, y
/// downwards. With `samples` above 1 each pixel is the mean of that many points across and down it, which
/// smooths the edges of shapes.
std::string paintPng(int side, const std::function<std::uint32_t(double x, double y)>& paint,
                     int samples = 1);

}  // namespace pelvaro::standin
