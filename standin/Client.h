#pragma once

#include <optional>

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/net/wire/Request.h"
#include "core/session/model/GameId.h"
#include "standin/Account.h"
#include "standin/Byte.h"

namespace pelvaro::standin {

/// The front end's side of one connection.
class Link {
public:
    virtual ~Link() = default;
    virtual void send(const QZEvent& event) = 0;
    /// What was sent before still goes out.
    virtual void close() = 0;
};

/// Where a player is. Request ids are reused, so this decides what some of them mean.
enum class Screen { Login, Main, Lobby, Table, SideGame };

/// A player as the server sees them. Once signed in it is the account's one client for as long as the server
/// lives: connections come and go under it, so a table or a timer may keep a reference.
class Client {
public:
    Screen screen = Screen::Login;
    std::optional<GameId> game;
    std::optional<int> room;
    std::optional<int> table;

    bool isSignedIn() const { return account_ != nullptr; }
    /// Only when signed in, as the client of every handler but an `onGuest` one is.
    Account& account() const { return *account_; }
    bool isConnected() const { return link_ != nullptr; }
    bool isAtTable() const { return screen == Screen::Table; }
    bool isAtTableOf(GameId id) const { return isAtTable() && game == id; }

    /// Dropped while there is no connection.
    void send(const QZEvent& event) const {
        if (link_) link_->send(event);
    }

private:
    friend class Server;

    Account* account_ = nullptr;
    Link* link_ = nullptr;
};

}  // namespace pelvaro::standin
