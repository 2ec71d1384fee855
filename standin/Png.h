#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace pelvaro::standin {

/// A square PNG file. `paint` gives the 0xRRGGBBAA of a point; both coordinates run from -1 to 1, y
/// downwards.
std::string paintPng(int side, const std::function<std::uint32_t(double x, double y)>& paint);

}  // namespace pelvaro::standin
