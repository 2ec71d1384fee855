/*
 * Each factory returns an Action that makes a fresh run at every start, so one description can
 * serve several nodes. Timed changes the node itself, while Series and Together only hand time to
 * other runs. The seconds travel by reference: a run takes what it needs and leaves the rest,
 * which the next step of a series uses in the same frame, so chained steps do not lose part of a
 * frame each.
 */
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Timeline.h"

namespace pelvaro::act {
namespace {

using Step = std::function<void(float progress)>;
/// Looks at the node as the action begins, and gives what changes it.
using Begin = std::function<Step(Node&)>;

class Timed : public Action::Run {
public:
    Timed(float seconds, Begin begin) : duration_(seconds > 0 ? seconds : 0), begin_(std::move(begin)) {}

    bool advance(Node& node, float& time, const bool&) override {
        // The node is looked at on the first advance rather than when the run is made, so the
        // starting values are those of the moment the change begins.
        if (!step_) step_ = begin_(node);
        elapsed_ += time;
        const bool over = elapsed_ + kTimeSlack >= duration_;
        // With 0.2 s in all, 0.15 s gone and 0.1 s given, the run is over and hands back 0.05 s; a
        // run that goes on leaves 0.
        time = static_cast<float>(std::max(0.0, elapsed_ - duration_));
        // Exactly 1 at the end, whatever the rounding, and no division when the duration is zero.
        step_(over ? 1 : static_cast<float>(elapsed_ / duration_));
        return over;
    }

private:
    double duration_;
    double elapsed_ = 0;
    Begin begin_;
    Step step_;
};

/// Runs `steps` in turn, `rounds` times.
class Series : public Action::Run {
public:
    static constexpr int kForever = -1;

    // Without steps there are no rounds, even for kForever, so advance never indexes an empty
    // vector.
    Series(std::vector<Action> steps, int rounds)
        : steps_(std::move(steps)), rounds_(steps_.empty() ? 0 : rounds) {}

    bool advance(Node& node, float& time, const bool& stopped) override {
        float timeAtLastRound = -1;
        while (rounds_ != 0) {
            // Each round starts its steps anew, so repeating a scaleBy of 2 three times gives 8
            // times the scale.
            if (!current_) current_ = steps_[index_].start();
            // A step may turn `stopped` true while it runs; no further step may start then.
            if (!current_->advance(node, time, stopped) || stopped) return false;
            current_.reset();
            if (++index_ < steps_.size()) continue;
            index_ = 0;
            // In an endless series, 0.1 s given to rounds of 0.04 s leaves 0.06 s, then 0.02 s,
            // and the third round waits half done for the next frame.
            if (rounds_ != kForever) {
                --rounds_;
            } else if (time == 0 || std::exchange(timeAtLastRound, time) == time) {
                return false;  // rounds that take no time would never give the frame back
            }
        }
        return true;
    }

private:
    std::vector<Action> steps_;
    int rounds_;
    std::size_t index_ = 0;
    std::unique_ptr<Run> current_;
};

class Together : public Action::Run {
public:
    explicit Together(const std::vector<Action>& parts) {
        for (const Action& part : parts) runs_.push_back(part.start());
    }

    bool advance(Node& node, float& time, const bool& stopped) override {
        const float given = time;
        for (auto& run : runs_) {
            if (stopped) return false;
            float left = given;
            if (run->advance(node, left, stopped)) run.reset();
            // Each part is given the whole frame, and the slowest decides what is left: of 0.4 s,
            // parts of 0.1 s and 0.3 s leave 0.3 s and 0.1 s, so 0.1 s is handed on.
            time = std::min(time, left);
        }
        std::erase(runs_, nullptr);
        return runs_.empty();
    }

private:
    std::vector<std::unique_ptr<Run>> runs_;
};

template <class Run, class... Args>
Action describe(Args... args) {
    return Action([args...] { return std::make_unique<Run>(args...); });
}

Action timed(float seconds, Begin begin) {
    return describe<Timed>(seconds, std::move(begin));
}

Action instant(std::function<void(Node&)> effect) {
    return timed(
        0, [effect = std::move(effect)](Node& node) { return [effect, &node](float) { effect(node); }; });
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Step scaling(Node& node, Vec2 to) {
    return [&node, from = Vec2{node.getScaleX(), node.getScaleY()}, to](float t) {
        const Vec2 scale = lerp(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

Step turning(Node& node, float degrees) {
    return [&node, from = node.getRotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return timed(seconds, [position](Node& node) {
        return [&node, from = node.getPosition(), position](float t) {
            node.setPosition(lerp(from, position, t));
        };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    // In increments, so that it adds to whatever else moves the node.
    return timed(seconds, [offset](Node& node) {
        // For an offset of 100, progress 0.3 and then 0.5 add 30 and then 20.
        return [&node, offset, done = 0.0f](float t) mutable {
            node.setPosition(node.getPosition() + offset * (t - done));
            done = t;
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return timed(seconds, [=](Node& node) {
        return scaling(node, Vec2{node.getScaleX(), node.getScaleY()} * factor);
    });
}

Action rotateTo(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) {
        // The remainder lies between -180 and 180: from 350 to 10 degrees it is 20, so the node
        // ends at 370, not 10.
        return turning(node, std::remainder(degrees - node.getRotation(), 360.0f));
    });
}

Action rotateBy(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) { return turning(node, degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return timed(seconds, [opacity](Node& node) {
        return [&node, from = node.getOpacity(), opacity](float t) {
            // The cast cuts towards zero: from 255 to 0, halfway gives 128; at 1 the target is met
            // exactly.
            node.setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * t));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action blink(float seconds, int times) {
    return timed(seconds, [times](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float t) {
            // Each blink is hidden in its first half and visible in its second; comparing with 1
            // works because the last step is given exactly 1.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action sequence(std::vector<Action> steps) {
    return describe<Series>(std::move(steps), 1);
}

Action spawn(std::vector<Action> parts) {
    return describe<Together>(std::move(parts));
}

Action repeat(Action action, int times) {
    // A negative count is clamped because -1 would mean forever.
    return describe<Series>(std::vector{std::move(action)}, std::max(times, 0));
}

Action repeatForever(Action action) {
    return describe<Series>(std::vector{std::move(action)}, Series::kForever);
}

Action tween(float seconds, std::function<void(float)> step) {
    return timed(seconds, [step = std::move(step)](Node&) { return step; });
}

}  // namespace pelvaro::act
