#pragma once

#include <map>
#include <vector>

#include "standin/Host.h"

namespace pelvaro {

/// The stand-in server as a test holds it: it can speak out of turn, keep silent and tell what it heard.
class Peer : public standin::Host {
public:
    explicit Peer(const Options& options);

    /// To every open connection, signed in or not.
    void push(const Packet& packet);
    void cutConnections();
    /// `handler` answers this request in the server's place, until `restore`.
    void intercept(standin::Byte request, standin::Server::Handler handler);
    /// Answers this request with `reply` and nothing else.
    void answer(standin::Byte request, const Packet& reply);
    void silence(standin::Byte request);
    void restore(standin::Byte request);
    /// While set, no request at all is answered.
    void setSilent(bool silent) { silent_ = silent; }

    /// Every request received, answered or not, oldest first.
    const std::vector<QZEvent>& requests() const { return requests_; }
    std::vector<QZEvent> requests(standin::Byte id) const;
    int count(standin::Byte id) const { return static_cast<int>(requests(id).size()); }
    /// Over the latest request with this id; over an empty one when there is none.
    BufferReader last(standin::Byte id) const;
    void forgetRequests() { requests_.clear(); }

private:
    std::vector<QZEvent> requests_;
    std::map<standin::Byte, standin::Server::Handler> intercepted_;
    bool silent_ = false;
};

}  // namespace pelvaro
