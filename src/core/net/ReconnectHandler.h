#pragma once

#include "engine/Node.h"

namespace pelvaro {

/// A table's watch on the server: after a silence it pings, while the silence lasts it tries to resume the
/// session on a new connection, and after the last attempt it returns to the login screen.
class ReconnectHandler : public Node {
public:
    static Ref<ReconnectHandler> create() { return make<ReconnectHandler>(); }

    /// Starts the watch anew; call it for every sign of life.
    void scheduleSendPingMessage();
    /// Ends the watch.
    void cancelSchedulePingMessage();

private:
    void sendPingMessageAction();
    void scheduleReconnect();
    void reconnectAction();
    void cancelScheduleReconnect();

    int attempts_ = 0;
};

}  // namespace pelvaro
