#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace pelvaro::standin {

/// Names a waiting call; one made with `{}` names none.
struct TimerId {
    std::int64_t due = 0;
    std::uint64_t serial = 0;

    auto operator<=>(const TimerId&) const = default;
};

/// A clock, in milliseconds since 1970, that moves only when told, and the calls that wait on it.
class Timers {
public:
    explicit Timers(std::int64_t now) : now_(now) {}

    std::int64_t now() const { return now_; }
    TimerId after(double seconds, std::function<void()> call);
    void cancel(TimerId id) { waiting_.erase(id); }
    /// Runs the calls that fall due, each at its own time; equals run in the order they were made.
    void advanceTo(std::int64_t millis);

private:
    std::int64_t now_;
    std::uint64_t serial_ = 0;
    std::map<TimerId, std::function<void()>> waiting_;
};

}  // namespace pelvaro::standin
