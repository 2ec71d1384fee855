#pragma once

#include <string_view>
#include <utility>

#include "core/net/wire/Packet.h"
#include "core/net/wire/Request.h"

namespace pelvaro {

/// One item of work for a worker thread.
class Command {
public:
    virtual ~Command() = default;
    virtual bool process() { return true; }
};

/// A request to the game server. It is its packet and nothing more: the kinds of request differ only in how
/// their constructors fill it, with each field as wide as its type.
class NetworkCommand : public Command {
public:
    explicit NetworkCommand(const Packet& packet) : event_(packet) {}
    template <class... Fields>
    explicit NetworkCommand(Request id, const Fields&... fields) : NetworkCommand(Packet(id, fields...)) {}

    const QZEvent& getEvent() const { return event_; }
    /// Writes the packet on the open connection; false when there is none, or it fails.
    bool process() override;
    /// Leaves a copy with the output worker.
    virtual void enqueue() const;

private:
    QZEvent event_;
};

/// A request that the server may ask for again. Merely making one makes it the last command.
class RedoableNetworkCommand : public NetworkCommand {
public:
    explicit RedoableNetworkCommand(const Packet& packet);
    template <class... Fields>
    explicit RedoableNetworkCommand(Request id, const Fields&... fields)
        : RedoableNetworkCommand(Packet(id, fields...)) {}
};

/// A request that opens a new connection for itself.
class ConnectingNetworkCommand : public NetworkCommand {
public:
    /// `failureMessage` must be a literal; it is logged when the server cannot be reached.
    template <class... Fields>
    ConnectingNetworkCommand(const char* failureMessage, Request id, const Fields&... fields)
        : NetworkCommand(id, fields...), failureMessage_(failureMessage) {}

    bool process() override;
    void enqueue() const override;

private:
    const char* failureMessage_;
};

/// Makes a request and queues it: `send<JoinGameCommand>(game)`.
template <std::derived_from<NetworkCommand> T, class... Args>
void send(Args&&... args) {
    T(std::forward<Args>(args)...).enqueue();
}

}  // namespace pelvaro
