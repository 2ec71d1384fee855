/*
 * Prompts a player whose account still has its given name, a few seconds after the second login.
 * The requests that follow go through `AccountSetup`, so its rules hold here too, and only the
 * answers differ.
 */
#include "standin/account/Suggestions.h"

#include "standin/Server.h"
#include "standin/account/AccountSetup.h"

namespace pelvaro::standin {
namespace {

enum class Kind : std::int8_t { Open = 1, Rename = 2, Renamed = 3, Link = 4, Linked = 5 };

constexpr auto kLogins = "suggestions.logins";
constexpr int kLoginToSuggestAt = 2;
constexpr double kSecondsAfterLogin = 3;

}  // namespace

Suggestions::Suggestions(Server& server) : Feature(server) {
    server.onSubType(Request::ServerSuggest, Kind::Rename, [this](Client& client, BufferReader& in) {
        const auto result = server_.find<AccountSetup>().rename(client.account(), in.readString());
        client.send(Packet(Event::ServerSuggest, Kind::Renamed, result));
    });
    server.onSubType(Request::ServerSuggest, Kind::Link, [this](Client& client, BufferReader& in) {
        const auto result = server_.find<AccountSetup>().link(&client.account(), in.readString());
        client.send(Packet(Event::ServerSuggest, Kind::Linked, result));
    });
}

void Suggestions::onArrived(Client& client, Arrival arrival) {
    auto& numbers = client.account().numbers;
    if (arrival != Arrival::Login || !numbers[SignIn::kMayRename]) return;
    // Counts 1, 2, 3 and so on, and goes on only at 2, so the prompt comes once. Logins after a
    // rename are not counted.
    if (++numbers[kLogins] != kLoginToSuggestAt) return;
    server_.after(kSecondsAfterLogin, [&client] {
        // The player may have gone elsewhere during the wait; then the prompt is dropped, not put
        // off. The link is offered only if there is still none.
        if (client.screen != Screen::Main) return;
        client.send(Packet(Event::ServerSuggest).bytes(Kind::Open, true, client.account().socialId.empty()));
    });
}

}  // namespace pelvaro::standin
