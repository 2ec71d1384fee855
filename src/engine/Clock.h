#pragma once

#include <cstdint>
#include <ctime>

/// The wall clock; any thread may read it.
namespace pelvaro::wallclock {

/// Since 1970.
std::int64_t millis();
std::int64_t seconds();
/// In the local time zone.
std::tm localTime(std::int64_t secondsSince1970 = seconds());

/// Detaches the clock from the system's: it shows this time and moves on only with the frames.
void set(std::int64_t millisSince1970);
void advance(double seconds);

}  // namespace pelvaro::wallclock
