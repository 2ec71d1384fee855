#pragma once

#include "engine/Service.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// The modal "please wait" panel. It reports the time waited once every time-out period.
class BusyIndicator : public BaseDialog {
public:
    static BusyIndicator& getInstance() { return service<BusyIndicator>(); }
    /// One apart from the shared indicator.
    static Ref<BusyIndicator> create() { return make<BusyIndicator>(); }
    BusyIndicator();

    /// Without a `listener`, a parent that is one is told; when there is none at all, the panel closes after
    /// one period.
    void show(Node* parent, BusyIndicatorEventListener* listener = nullptr);
    /// Tells nobody, and closes after `seconds`.
    void showWithoutReconnect(Node* parent, int seconds);
    /// Harmless when the panel is not shown.
    void close();
    /// The period of later waits; at least a second.
    void setTimeOut(float seconds);

private:
    void open(Node* parent);
    void onPeriodElapsed(double period);

    Ref<Sprite> spinner_;
    Weak<BusyIndicatorEventListener> timeoutListener_;
    float period_ = 1;
    double waitedSeconds_ = 0;
};

}  // namespace pelvaro
