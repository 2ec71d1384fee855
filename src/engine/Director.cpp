/*
 * Drives each frame and holds what is on stage: the running scene, and an overlay that stays
 * across scene changes. step changes the scene first, then runs the queued calls, the timelines
 * and the updates, lets go of departed nodes, settles the input and lastly tells the frame
 * observers.
 */
#include "engine/Director.h"

#include "engine/Input.h"
#include "engine/Texture.h"
#include "engine/Timeline.h"

namespace pelvaro {

Director::Director() : overlay_(Layer::create()) {
    overlay_->enterStage();
    overlay_->finishEntering();
}

void Director::replaceScene(Ref<Scene> scene) {
    if (!scene) return;
    if (nextScene_) keepUntilFrameEnds(nextScene_);
    nextScene_ = std::move(scene);
    changePending_ = true;
}

void Director::runOnMainThread(Callback call) {
    const std::lock_guard lock(callsMutex_);
    calls_.push_back(std::move(call));
}

void Director::afterEachFrame(const Tracked& owner, Callback call) {
    frameObservers_.emplace_back(owner.life(), std::move(call));
}

void Director::step(float seconds) {
    deltaTime_ = seconds;
    if (nextScene_) changeScene();

    std::vector<Callback> calls;
    {
        const std::lock_guard lock(callsMutex_);
        // Taken out under the lock but run without it, so a call may queue another; that one runs
        // in the next frame.
        calls.swap(calls_);
    }
    for (const Callback& call : calls) call();

    if (!paused_) tick(seconds);
    dropDeparted();
    Input::getInstance().settle();

    std::erase_if(frameObservers_, [](const auto& observer) { return observer.first.expired(); });
    // A copy, as a call may add observers; each life is tested again because an earlier call may
    // have ended it.
    for (const auto& [life, call] : std::vector(frameObservers_)) {
        if (!life.expired()) call();
    }
}

void Director::changeScene() {
    // Moved out first, so that a scene asked for while this one enters waits in nextScene_ for the
    // next step.
    Ref<Scene> next = std::move(nextScene_);
    if (scene_) {
        scene_->startLeaving();
        scene_->leaveStage();
    }
    scene_ = std::move(next);
    dropDeparted();
    if (scene_) {
        // What the platform shows over the screen stands upright in the screen's frame, as the screen does.
        overlay_->setRotation(scene_->getRotation());
        scene_->enterStage();
        scene_->finishEntering();
    }
    // Only after the new scene has entered, so that textures it already uses are not thrown out
    // with the old scene's.
    TextureCache::getInstance().removeUnusedTextures();
    changePending_ = nextScene_ != nullptr;
}

void Director::collectBusy(const Ref<Node>& node, std::vector<Ref<Node>>& busy) {
    // The references keep the nodes alive, and the list stays fixed, while handlers change the
    // tree.
    if (node->updating_ || (node->timeline_ && !node->timeline_->isIdle())) busy.push_back(node);
    for (const auto& child : node->children_) collectBusy(child, busy);
}

void Director::tick(float seconds) {
    std::vector<Ref<Node>> busy;
    if (scene_) collectBusy(scene_, busy);
    collectBusy(overlay_, busy);
    // Updates come last, so what an event starts in them gets its full time from the next frame on.
    for (const auto& node : busy) {
        if (node->timeline_) node->timeline_->advance(*node, seconds);
    }
    for (const auto& node : busy) {
        // A timeline or an earlier update may have taken the node off the stage since the list was
        // made.
        if (node->updating_ && node->running_) node->update(seconds);
    }
}

void Director::dropDeparted() {
    // A destructor may take further nodes out of the tree.
    while (!departed_.empty()) std::exchange(departed_, {});
}

void Director::shutdown() {
    nextScene_.reset();
    changeScene();
    // Code that ran as the scene left may have asked for another, which is dropped unseen.
    nextScene_.reset();
    overlay_->removeAllChildren();
    dropDeparted();
}

}  // namespace pelvaro
