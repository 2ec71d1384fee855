#pragma once

#include "core/net/EventHandler.h"
#include "ui/screen/BaseScene.h"

namespace pelvaro {

/// A screen that takes server events. It becomes their receiver when it comes on stage, serves one a frame,
/// and steps down when it goes. An override of `onEnter`, `onExit` or `update` calls the one here.
class EventScene : public BaseScene, public DefaultEventHandler {
public:
    /// `Manual` leaves it to the screen to call `startReceivingEvents`.
    enum class Registration { OnEnter, Manual };

    explicit EventScene(Registration registration = Registration::OnEnter);

    int onCustomEvent(const QZEvent& event) override { return BaseScene::onCustomEvent(event); }
    void onActionTimeout(int elapsedMs) override { BaseScene::onActionTimeout(elapsedMs); }
    void update(float seconds) override;

    void startReceivingEvents();
    /// Does nothing when another screen has taken over.
    void stopReceivingEvents();

protected:
    void onEnter() override;
    void onExit() override;

private:
    Registration registration_;
};

}  // namespace pelvaro
