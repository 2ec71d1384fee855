/*
 * Keeps waiting calls in a map sorted by due time, then serial, so the earliest sits in front.
 */
#include "standin/Timers.h"

#include <algorithm>
#include <cmath>

namespace pelvaro::standin {

TimerId Timers::after(double seconds, std::function<void()> call) {
    const TimerId id{now_ + std::llround(std::max(seconds, 0.0) * 1000), ++serial_};
    waiting_.emplace(id, std::move(call));
    return id;
}

void Timers::advanceTo(std::int64_t millis) {
    while (!waiting_.empty() && waiting_.begin()->first.due <= millis) {
        // Taken out before it runs, so the call may add or cancel others.
        const auto next = waiting_.extract(waiting_.begin());
        now_ = next.key().due;
        next.mapped()();
    }
    now_ = std::max(now_, millis);
}

}  // namespace pelvaro::standin
