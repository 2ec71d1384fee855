#pragma once

#include <cstdint>

/// Chance for the screens (never for secrets). Main thread only.
namespace pelvaro::chance {

/// Both ends included.
int between(int low, int high);
/// In [0, 1).
float fraction();
void seed(std::uint32_t value);

}  // namespace pelvaro::chance
