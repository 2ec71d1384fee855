/*
 * Routes game packets and web requests to registered handlers and keeps track of who is connected.
 * A new link gets a guest client; signing in moves the link to the client of the account, which
 * stays in `players_` after the link is gone. An incoming packet passes the filter, then the
 * handlers that may decline, then the plain one. Links leave the connection map through one
 * function, which also tells the features when a signed-in client loses its link.
 */
#include "standin/Server.h"

#include <cstdlib>

#include "standin/Log.h"
#include "standin/table/Records.h"

namespace pelvaro::standin {
namespace {

// A guest makes the wrapped attempt decline without reading, so the request goes on to the next
// one.
Server::Attempt whenSignedIn(Server::Attempt attempt) {
    return [attempt = std::move(attempt)](Client& client, BufferReader& in) {
        return client.isSignedIn() && attempt(client, in);
    };
}

Server::Attempt alwaysTaken(Server::Handler handler) {
    return [handler = std::move(handler)](Client& client, BufferReader& in) {
        handler(client, in);
        return true;
    };
}

}  // namespace

// The hands are recorded before the features are added, and today's need the clock that `timers_`
// already holds.
Server::Server(const Options& options)
    : timers_(options.startMillis), seed_(options.seed), random_(options.seed) {
    recordPastHands(accounts_, options.seed);
    recordTodaysHands(accounts_, options.seed, now());
    addFeatures(*this);
}

Server::~Server() {
    // A feature may use those before it until its end.
    while (!features_.empty()) features_.pop_back();
}

void Server::on(Byte request, Handler handler) {
    routes_[request].plain = whenSignedIn(alwaysTaken(std::move(handler)));
}

void Server::onIf(Byte request, Condition condition, Handler handler) {
    // The condition is tested before the handler runs, so declining has no side effects from the
    // handler.
    onAttempt(request,
              [condition = std::move(condition), take = alwaysTaken(std::move(handler))](
                  Client& client, BufferReader& in) { return condition(client) && take(client, in); });
}

void Server::onSubType(Byte request, Byte subType, Handler handler) {
    // The byte read here is not lost to others on a mismatch, since offer() gives each attempt its
    // own reader.
    onAttempt(request, [subType, take = alwaysTaken(std::move(handler))](Client& client, BufferReader& in) {
        return in.readByte() == subType.value && take(client, in);
    });
}

void Server::onAttempt(Byte request, Attempt attempt) {
    onGuest(request, whenSignedIn(std::move(attempt)));
}

void Server::onGuest(Byte request, Attempt attempt) {
    auto& attempts = routes_[request].attempts;
    // Inserting at the front makes the latest win: after A and then B, B is asked first, then A.
    attempts.insert(attempts.begin(), std::move(attempt));
}

void Server::onWeb(const std::string& path, WebHandler handler) {
    webRoutes_[path] = std::move(handler);
}

void Server::missingFeature(const char* name) {
    warn("the feature {} is not in the list", name);
    std::abort();
}

Client* Server::clientOf(const Account& account) const {
    const auto found = players_.find(account.id);
    return found == players_.end() ? nullptr : found->second.get();
}

std::vector<Client*> Server::clients() const {
    std::vector<Client*> found;
    for (const auto& [id, client] : players_)
        if (client->isConnected()) found.push_back(client.get());
    return found;
}

std::vector<Client*> Server::connected() const {
    std::vector<Client*> found;
    for (const auto& [link, client] : connections_) found.push_back(client.get());
    return found;
}

// Reuses the account's client if there is one, so a returning player keeps their state. The client
// stores the address of `account`, which must therefore stay where it is.
Client& Server::signIn(Client& guest, Account& account, Arrival arrival) {
    auto& player = players_[account.id];
    if (!player) {
        player = std::make_shared<Client>();
        player->account_ = &account;
        player->screen = Screen::Main;
    }
    // Skipped when the guest already is this player, whose own link would otherwise be cut.
    if (Link* link = guest.link_; link && player.get() != &guest) {
        if (arrival == Arrival::Login) player->send(Packet(Event::LoggedInElsewhere));
        // The player's old link goes first, then the new link leaves the guest, and only then is
        // it tied to the player. Detaching later would remove the new entry.
        cut(*player);
        detach(*link);
        player->link_ = link;
        connections_[link] = player;
    }
    // A player still at a table keeps their place; others start again from the main screen.
    if (arrival == Arrival::Login && !player->isAtTable()) {
        player->screen = Screen::Main;
        player->game.reset();
        player->room.reset();
        player->table.reset();
    }
    for (const auto& feature : features_) feature->onArrived(*player, arrival);
    return *player;
}

void Server::cut(Client& client) {
    if (Link* link = client.link_) {
        detach(*link);
        link->close();
    }
}

void Server::connect(Link& link) {
    auto guest = std::make_shared<Client>();
    guest->link_ = &link;
    connections_[&link] = std::move(guest);
}

void Server::receive(Link& link, const QZEvent& request) {
    const auto connection = connections_.find(&link);
    // A link that has been detached may still deliver packets, which are dropped.
    if (connection == connections_.end()) return;
    if (const auto client = connection->second; filter_ && filter_(*client, request)) return;

    // A copy, since a handler may register others.
    const Route route = routes_[request.getType()];
    for (const Attempt& attempt : route.attempts)
        if (offer(link, request, attempt)) return;
    if (!route.plain || !offer(link, request, route.plain))
        warn("no answer to request {}", int{request.getType()});
}

// Runs one attempt and returns true when the request needs no further one, which includes the case
// where an earlier attempt lost the link.
bool Server::offer(Link& link, const QZEvent& request, const Attempt& attempt) {
    const auto connection = connections_.find(&link);
    if (connection == connections_.end()) return true;
    // A guest that signs in is replaced under its handler.
    const std::shared_ptr<Client> client = connection->second;
    BufferReader in(request);
    if (!attempt(*client, in)) return false;
    // Checked only once the request is taken, so a handler may overrun and decline without harm.
    // The handler may also have cut the link itself.
    if (in.hasOverrun() && connections_.contains(&link)) {
        warn("request {} is malformed", int{request.getType()});
        detach(link);
        link.close();
    }
    return true;
}

void Server::disconnect(Link& link) {
    detach(link);
}

// The entry is removed before the features are told, so they no longer find the link in the map,
// and a second call does nothing. The extracted node keeps the client alive until the end.
void Server::detach(Link& link) {
    const auto connection = connections_.extract(&link);
    if (!connection) return;
    Client& client = *connection.mapped();
    client.link_ = nullptr;
    if (!client.isSignedIn()) return;
    for (const auto& feature : features_) feature->onDisconnected(client);
}

WebReply Server::serveWeb(const WebRequest& request) {
    auto route = webRoutes_.find(request.path);
    for (std::size_t length = request.path.size(); route == webRoutes_.end() && length > 0; --length)
        route = webRoutes_.find(request.path.substr(0, length) + '*');
    if (route == webRoutes_.end()) return {.body = "Không tìm thấy trang.", .status = 404};
    return route->second(request);
}

void Server::setPorts(int game, int web) {
    gamePort_ = game;
    webPort_ = web;
}

std::string Server::webHost() const {
    return fmt::format("127.0.0.1:{}", webPort_);
}

}  // namespace pelvaro::standin
