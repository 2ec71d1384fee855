#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace pelvaro::standin {

class Server;

/// Carries packets between loopback connections and the core, on the thread that calls `serve`.
class TcpFrontEnd {
public:
    /// What has passed over one connection.
    struct Traffic {
        bool open = false;
        std::uint64_t bytesReceived = 0;
        /// Those still on their way out included.
        std::uint64_t bytesSent = 0;
    };

    TcpFrontEnd(Server& server, int port);
    ~TcpFrontEnd();

    /// 0 when it could not listen.
    int port() const;
    /// Waits up to `patience` for something to do, then does all that is ready. False when there was nothing.
    bool serve(std::chrono::microseconds patience);

    /// From now on every connection sends one byte at a time, each after this pause; zero sends at once.
    void setDribble(std::chrono::microseconds pause);

    std::uint64_t connectionsAccepted() const;
    int connectionsOpen() const;
    /// Of the connection accepted last.
    Traffic latestTraffic() const;

private:
    class Connection;
    struct State;
    void accept();

    std::unique_ptr<State> state_;
};

}  // namespace pelvaro::standin
