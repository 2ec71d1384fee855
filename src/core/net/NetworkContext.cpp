#include "core/net/NetworkContext.h"

#include "core/net/WorkerThreads.h"
#include "core/net/wire/Event.h"
#include "core/net/wire/Packet.h"
#include "engine/Director.h"

namespace pelvaro {

void NetworkContext::setHandler(IEventHandler* handler) {
    handler_ = handler;
    connector_.takeLoss();  // a loss is news only to the screen that was registered when it happened
}

void NetworkContext::handOverTo(IEventHandler& handler) {
    if (&handler != getHandler() || Director::getInstance().isSceneChangePending()) return;
    if (const auto event = NetworkInputWorkerThread::getInstance().takeHeldEvent())
        handler.queueEvent(*event);
    else if (connector_.takeLoss())
        handler.queueEvent(Packet(Event::Disconnected));
}

}  // namespace pelvaro
