#pragma once

#include <atomic>
#include <mutex>

#include "engine/Layer.h"
#include "engine/Service.h"

namespace pelvaro {

/// Runs the stage: the current scene, the frame, and the calls that other threads leave for the main one.
class Director {
public:
    static Director& getInstance() { return service<Director>(); }
    Director();

    /// `scene` takes over at the start of the next frame; of several in one frame the last wins.
    void replaceScene(Ref<Scene> scene);
    Scene* getRunningScene() const { return scene_.get(); }
    /// Any thread may ask. True from `replaceScene` until the new scene has entered.
    bool isSceneChangePending() const { return changePending_; }
    /// Stays over every scene, for what the platform shows above the game.
    Node& getOverlay() const { return *overlay_; }

    /// From any thread: runs `call` on the main thread in the next frame. Aim it at a node or listener with
    /// `target.guarded([...] {...})`.
    void runOnMainThread(Callback call);
    /// Runs `call` at the end of every frame, for as long as `owner` lives.
    void afterEachFrame(const Tracked& owner, Callback call);

    /// While paused, frames move no timer and no action.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Asks the program to end.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// One frame: the scene change, the queued calls, then updates, actions and timers.
    void step(float seconds);
    /// The length of the current frame, in seconds.
    float getDeltaTime() const { return deltaTime_; }
    /// Holds a node that left the tree until the frame ends.
    void keepUntilFrameEnds(Ref<Node> node) { departed_.push_back(std::move(node)); }
    void shutdown();

private:
    void changeScene();
    void tick(float seconds);
    void dropDeparted();
    static void collectBusy(const Ref<Node>& node, std::vector<Ref<Node>>& busy);

    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Ref<Node> overlay_;
    std::vector<Ref<Node>> departed_;
    std::vector<std::pair<std::weak_ptr<const void>, Callback>> frameObservers_;
    std::mutex callsMutex_;
    std::vector<Callback> calls_;
    std::atomic<bool> changePending_ = false;
    float deltaTime_ = 0;
    bool paused_ = false;
    bool ended_ = false;
};

}  // namespace pelvaro
