/*
 * Feeds a screen its events one per call, pulling from the network only when its own queue is
 * empty.
 */
#include "core/net/EventHandler.h"

#include "core/net/NetworkContext.h"
#include "core/net/WorkerThreads.h"
#include "core/net/wire/Event.h"
#include "core/session/SessionManager.h"

namespace pelvaro {

int DefaultEventHandler::queueEvent(const QZEvent& event) {
    queue_.push_back(event);
    return static_cast<int>(queue_.size());
}

void DefaultEventHandler::serveNextEvent() {
    if (SessionManager::getInstance().isNetworkLocked()) return;
    if (queue_.empty()) NetworkContext::getInstance().handOverTo(*this);
    if (queue_.empty()) return;

    // Taken off the queue before dispatch, so a handler that queues further events cannot disturb
    // the one in hand.
    const QZEvent event = std::move(queue_.front());
    queue_.pop_front();
    if (Event{event.getType()} == Event::RedoLastRequest)
        NetworkOutputWorkerThread::getInstance().redoLastCommand();
    else
        onCustomEvent(event);
}

}  // namespace pelvaro
