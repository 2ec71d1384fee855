#include "standin/account/Suggestions.h"

#include <algorithm>

#include "core/session/model/Text.h"
#include "standin/Server.h"
#include "standin/account/SignIn.h"

namespace pelvaro::standin {
namespace {

enum class Kind : std::int8_t { Open = 1, Rename = 2, Renamed = 3, Link = 4, Linked = 5 };

constexpr auto kLogins = "suggestions.logins";
constexpr int kLoginToSuggestAt = 2;
constexpr double kSecondsAfterLogin = 3;

}  // namespace

enum class Suggestions::Result : std::int8_t {
    Success = 1,
    SocialAccountTaken = 3,
    AlreadyLinked = 4,
    NameBlank = 7,
    MayNotRename = 8,
    NameProhibited = 9,
    NameTaken = 10,
};

Suggestions::Suggestions(Server& server) : Feature(server) {
    server.onSubType(Request::ServerSuggest, Kind::Rename, [this](Client& client, BufferReader& in) {
        client.send(Packet(Event::ServerSuggest, Kind::Renamed, rename(client, in.readString())));
    });
    server.onSubType(Request::ServerSuggest, Kind::Link, [this](Client& client, BufferReader& in) {
        client.send(Packet(Event::ServerSuggest, Kind::Linked, link(client, in.readString())));
    });
}

void Suggestions::onArrived(Client& client, Arrival arrival) {
    auto& numbers = client.account().numbers;
    if (arrival != Arrival::Login || !numbers[SignIn::kMayRename]) return;
    if (++numbers[kLogins] != kLoginToSuggestAt) return;
    server_.after(kSecondsAfterLogin, [&client] {
        if (client.screen != Screen::Main) return;
        client.send(Packet(Event::ServerSuggest).bytes(Kind::Open, true, client.account().socialId.empty()));
    });
}

Suggestions::Result Suggestions::rename(Client& client, const std::string& name) {
    Account& account = client.account();
    if (name.empty()) return Result::NameBlank;
    if (!account.numbers[SignIn::kMayRename]) return Result::MayNotRename;
    if (!isInaTozAtoZ0to9or_(name) || !isUserNameNotInProhibited(name)) return Result::NameProhibited;
    if (server_.accounts().find(name)) return Result::NameTaken;
    account.name = name;
    account.numbers.erase(SignIn::kMayRename);
    return Result::Success;
}

Suggestions::Result Suggestions::link(Client& client, const std::string& token) {
    if (!client.account().socialId.empty()) return Result::AlreadyLinked;
    const auto& accounts = server_.accounts().all();
    if (std::ranges::find(accounts, token, &Account::socialId) != accounts.end())
        return Result::SocialAccountTaken;
    client.account().socialId = token;
    return Result::Success;
}

}  // namespace pelvaro::standin
