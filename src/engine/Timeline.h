#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace pelvaro {

/// Frame times never add up exactly; a wait this close to its end is over.
inline constexpr double kTimeSlack = 1e-4;

/// The running actions and timers of one node. Any of them may start or stop any other, or itself.
class Timeline {
public:
    struct Timer {
        std::string name;
        double interval = 0;
        double remaining = 0;
        bool once = false;
        Callback tick;
        bool stopped = false;
    };

    void run(const Action& action, int tag);
    void stopActions();
    void stopAction(int tag);
    bool hasActions() const { return !actions_.empty(); }

    void schedule(Timer timer);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    bool isIdle() const { return actions_.empty() && timers_.empty(); }
    void advance(Node& node, float seconds);

private:
    struct Running {
        std::unique_ptr<Action::Run> run;
        int tag = Node::kNoTag;
        bool stopped = false;
    };
    void advanceTimer(const Node& node, Timer& timer, float seconds);

    std::vector<std::shared_ptr<Running>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace pelvaro
