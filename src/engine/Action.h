#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Geometry.h"

namespace pelvaro {

class Node;

/// The description of something a node does over time. It is a value: it can be kept, copied and run on any
/// number of nodes.
class Action {
public:
    /// One run on one node.
    class Run {
    public:
        virtual ~Run() = default;
        /// Uses up `time`; true when the run is over, with the seconds it did not need left in `time`.
        /// Does nothing more once `stopped` turns true.
        virtual bool advance(Node& node, float& time, const bool& stopped) = 0;
    };

    explicit Action(std::function<std::unique_ptr<Run>()> start) : start_(std::move(start)) {}
    std::unique_ptr<Run> start() const { return start_(); }

private:
    std::function<std::unique_ptr<Run>()> start_;
};

/// `card->runAction(act::sequence({act::moveTo(0.2f, place), act::call([this] { onLanded(); })}))`
namespace act {

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// By the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Leaves the node as visible as it found it.
Action blink(float seconds, int times);
Action delay(float seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
Action removeSelf();
Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);
/// Calls `step` every frame with the share of the time that has passed, lastly with exactly 1.
Action tween(float seconds, std::function<void(float progress)> step);

}  // namespace act
}  // namespace pelvaro
