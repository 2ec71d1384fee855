#pragma once

#include "engine/Menu.h"

namespace pelvaro {

/// The reward for time spent playing: a chest, at the node's origin, over the time left until it opens.
/// It is hidden until the server tells that time.
class GoldBox : public Node {
public:
    /// `warn` shows the player a line of text.
    explicit GoldBox(std::function<void(const std::string&)> warn);

    /// A negative time hides the box.
    void onGoldBoxRemainTimeReturn(int seconds);
    /// The server found that the box was asked for too early.
    void postpone(int seconds);
    /// Shows the chest open for a moment.
    void open();
    void startGoldBoxCountDown();
    void cancelGoldBoxCountDown();

private:
    void setGoldBoxTime(int seconds);
    void setGoldBoxTimeString();
    void hideGoldBox();
    void closeGoldBox();
    void goldBoxCallback();
    void goldBoxCountDown();
    void showGoldBoxWarning();

    std::function<void(const std::string&)> warn_;
    int secondsLeft_ = 0;
    Ref<MenuItemToggle> chest_;
    Ref<Label> label_;
};

/// "MM:SS"
std::string formatClock(int seconds);

}  // namespace pelvaro
