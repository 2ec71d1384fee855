#pragma once

#include <memory>

namespace pelvaro::standin {

class Server;

/// Serves the core's web paths on loopback, from threads of its own.
class WebFrontEnd {
public:
    WebFrontEnd(Server& server, int port);
    ~WebFrontEnd();

    /// 0 when it could not listen.
    int port() const { return port_; }

private:
    struct State;

    std::unique_ptr<State> state_;
    int port_ = 0;
};

}  // namespace pelvaro::standin
