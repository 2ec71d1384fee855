/*
 * Moves one node's actions and timers forward by a frame's time while letting their callbacks
 * start and stop one another. Items are shared, so the copies that advance walks keep them alive
 * after they leave the lists. Stopping an item both marks and erases it: the mark ends it within
 * the current pass, the erasure for later ones.
 */
#include "engine/Timeline.h"

#include <algorithm>

namespace pelvaro {
namespace {

/// The mark tells a pass that is under way to leave the item alone.
template <class Item, class Test>
void stopWhere(std::vector<std::shared_ptr<Item>>& items, Test test) {
    // All tests finish before anything is erased, because the name being compared may be a view
    // into one of these very items.
    for (const auto& item : items) item->stopped = item->stopped || test(*item);
    std::erase_if(items, [](const auto& item) { return item->stopped; });
}

}  // namespace

void Timeline::run(const Action& action, int tag) {
    actions_.push_back(std::make_shared<Running>(Running{action.start(), tag}));
}

void Timeline::stopActions() {
    stopWhere(actions_, [](const Running&) { return true; });
}

void Timeline::stopAction(int tag) {
    stopWhere(actions_, [tag](const Running& action) { return action.tag == tag; });
}

void Timeline::schedule(Timer timer) {
    const auto same = std::ranges::find(timers_, timer.name, &Timer::name);
    if (same != timers_.end() && !(*same)->once && !timer.once) {
        Timer& running = **same;
        // The time already waited is kept: with 0.5 left of an interval of 2, a change to 5 leaves
        // 3.5.
        running.remaining += timer.interval - running.interval;
        running.interval = timer.interval;
        running.tick = std::move(timer.tick);
        return;
    }
    unschedule(timer.name);
    timers_.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Timeline::unschedule(std::string_view name) {
    stopWhere(timers_, [name](const Timer& timer) { return timer.name == name; });
}

void Timeline::unscheduleAll() {
    stopWhere(timers_, [](const Timer&) { return true; });
}

bool Timeline::isScheduled(std::string_view name) const {
    return std::ranges::find(timers_, name, &Timer::name) != timers_.end();
}

void Timeline::advance(Node& node, float seconds) {
    // Copies: what a callback starts waits for the next frame.
    const auto actions = actions_;
    const auto timers = timers_;
    for (const auto& action : actions) {
        float time = seconds;
        if (action->stopped || !node.isRunning()) continue;
        if (action->run->advance(node, time, action->stopped)) std::erase(actions_, action);
    }
    for (const auto& timer : timers) advanceTimer(node, *timer, seconds);
}

void Timeline::advanceTimer(const Node& node, Timer& timer, float seconds) {
    constexpr double kShortestInterval = 1e-3;
    if (!node.isRunning()) return;
    timer.remaining -= seconds;
    while (!timer.stopped && node.isRunning() && timer.remaining <= kTimeSlack) {
        const bool everyFrame = !(timer.interval >= kShortestInterval);
        // Adding the interval instead of restarting it keeps the beat: with interval 0.1 and 0.05
        // left, a frame of 0.25 ticks three times.
        timer.remaining = everyFrame ? 0 : timer.remaining + timer.interval;
        // Removed before its tick, so that the tick may schedule the same name again.
        if (timer.once) unschedule(timer.name);
        const Callback tick = timer.tick;  // it may replace itself
        tick();
        if (everyFrame) break;
        // Cutting an interval from 10 to 1 with 0.5 left puts the timer 8.5 behind; this forgives
        // all but one frame of that.
        timer.remaining = std::max(timer.remaining, static_cast<double>(-seconds));
    }
}

}  // namespace pelvaro
