#pragma once

#include "core/net/EventHandler.h"
#include "core/net/SocketConnector.h"
#include "engine/Service.h"

namespace pelvaro {

/// The connector, for any thread, and the screen that receives its events, for the main thread alone.
class NetworkContext {
public:
    static NetworkContext& getInstance() { return service<NetworkContext>(); }

    SocketConnector& getConnector() { return connector_; }
    /// Null when no screen is registered, or the registered one is gone.
    IEventHandler* getHandler() const { return handler_.get(); }
    void setHandler(IEventHandler* handler);

    /// Queues the next thing that the connection has to tell at `handler`, provided that it is the registered
    /// one and is not about to leave the stage. Because a screen asks for this only as it serves, no packet
    /// from the server is ever left in the queue of a screen that goes.
    void handOverTo(IEventHandler& handler);

private:
    SocketConnector connector_;
    Weak<IEventHandler> handler_;
};

}  // namespace pelvaro
