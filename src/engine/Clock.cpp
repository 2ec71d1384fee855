/*
 * Gives the system's time until set is called, and from then on a stored time that only set and
 * advance change.
 */
#include "engine/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/Service.h"

namespace pelvaro::wallclock {
namespace {

struct SetTime {
    std::atomic<bool> active = false;
    std::atomic<std::int64_t> micros = 0;
};

}  // namespace

std::int64_t millis() {
    using namespace std::chrono;
    const SetTime& time = service<SetTime>();
    if (time.active) return time.micros / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t seconds() {
    return millis() / 1000;
}

std::tm localTime(std::int64_t secondsSince1970) {
    const std::time_t time = secondsSince1970;
    std::tm parts{};
    // A time that cannot be converted gives all zeros.
    return localtime_r(&time, &parts) ? parts : std::tm{};
}

void set(std::int64_t millisSince1970) {
    // The time goes in before the flag, so a thread that sees the flag also sees a time that was
    // set.
    service<SetTime>().micros = millisSince1970 * 1000;
    service<SetTime>().active = true;
}

void advance(double seconds) {
    // Microseconds keep what milliseconds would lose: a frame of 1/60 s adds 16667, not 16000.
    service<SetTime>().micros += std::llround(seconds * 1e6);
}

}  // namespace pelvaro::wallclock
