#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/net/Traffic.h"
#include "core/net/wire/QZEvent.h"

namespace pelvaro {

class TCPChannel;

/// The one connection to the game server, shared by all threads. Its mutex is never held across a connect,
/// a read or a write, so closing it or asking about it never waits.
class SocketConnector {
public:
    /// A packet, and which of the connector's connections it came from.
    struct Received {
        QZEvent event;
        int generation = 0;
    };

    /// Closes any connection and opens one to `host`, or else to the fallback host. After a failure `errno`
    /// says why.
    bool initConnection(const std::string& host, int port);
    /// A close that the client asks for is no loss.
    void closeConnnection();
    bool isConnected() const;

    /// False once the connector has been stopped.
    bool waitForConnection();
    /// Waits for the next packet; nothing when there is no connection or it fails.
    std::optional<Received> read();
    /// The size of the packet, or -1 when there is no connection or it fails.
    int write(const QZEvent& event);

    /// Whether the client has since closed or replaced the connection that this came from.
    bool isAbandoned(const Received& received) const;
    /// True once for each connection that failed, unless another has been started since.
    bool takeLoss();
    /// Fills in what concerns the connection itself.
    void describe(Traffic& traffic) const;
    /// Closes the connection and refuses new ones.
    void stop();

private:
    void abandonChannel();
    bool hasOpenChannel() const;
    void onDisconnected(const std::shared_ptr<TCPChannel>& failed);

    mutable std::mutex mutex_;
    std::condition_variable opened_;
    /// From the start of its connect, so that a close can break that off.
    std::shared_ptr<TCPChannel> channel_;
    std::shared_ptr<TCPChannel> lastOpened_;
    int generation_ = 0;
    int connectionsOpened_ = 0;
    bool lost_ = false;
    bool stopped_ = false;
};

}  // namespace pelvaro
