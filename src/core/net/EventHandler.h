#pragma once

#include <deque>

#include "core/net/wire/QZEvent.h"
#include "engine/Tracked.h"

namespace pelvaro {

/// What receives the server's events. All of it runs on the main thread.
class IEventHandler : public virtual Tracked {
public:
    /// The new length of the queue.
    virtual int queueEvent(const QZEvent&) { return 0; }
    virtual void serveNextEvent() {}
    virtual void onActionTimeout(int /*millisWaited*/) {}
    /// 1 when the event was handled, 0 when it was not.
    virtual int onCustomEvent(const QZEvent&) { return 0; }
};

/// The event queue of a screen. What is still in it dies with the screen.
class DefaultEventHandler : public IEventHandler {
public:
    int queueEvent(const QZEvent& event) override;
    /// Call it once a frame: it dispatches at most one event, and none while the session's network lock is
    /// set.
    void serveNextEvent() override;

private:
    std::deque<QZEvent> queue_;
};

}  // namespace pelvaro
