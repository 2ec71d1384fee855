#include "tests/support/Peer.h"

namespace pelvaro {

using standin::Byte;
using standin::Client;

Peer::Peer(const Options& options) : Host(options) {
    server().setFilter([this](Client& client, const QZEvent& request) {
        // Recorded before anything is decided, so silenced and intercepted requests also show up
        // in requests().
        requests_.push_back(request);
        if (silent_) return true;
        const auto found = intercepted_.find(request.getType());
        if (found == intercepted_.end()) return false;
        // A copy, since the handler may restore its own request.
        const auto handler = found->second;
        BufferReader in(request);
        handler(client, in);
        return true;
    });
}

void Peer::push(const Packet& packet) {
    for (const Client* client : server().connected()) client->send(packet);
}

void Peer::cutConnections() {
    for (Client* client : server().connected()) server().cut(*client);
}

void Peer::intercept(Byte request, standin::Server::Handler handler) {
    // A request has one handler at a time; a later answer or silence replaces it.
    intercepted_[request] = std::move(handler);
}

void Peer::answer(Byte request, const Packet& reply) {
    // The reply is captured by value because the handler outlives this call.
    intercept(request, [reply](Client& client, BufferReader&) { client.send(reply); });
}

void Peer::silence(Byte request) {
    intercept(request, [](Client&, BufferReader&) {});
}

void Peer::restore(Byte request) {
    intercepted_.erase(request);
}

std::vector<QZEvent> Peer::requests(Byte id) const {
    std::vector<QZEvent> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const QZEvent& r) { return r.getType() == id.value; });
    return found;
}

BufferReader Peer::last(Byte id) const {
    const auto found = requests(id);
    // When no such request came, the reader gets an empty packet of that type.
    return BufferReader(found.empty() ? Packet(id.value).toEvent() : found.back());
}

}  // namespace pelvaro
