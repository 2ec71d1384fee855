#include "standin/sidegames/DropWords.h"

#include <array>
#include <vector>

#include "core/net/wire/Packet.h"

namespace pelvaro::standin {
namespace {

constexpr std::int64_t kWeekMillis = 7LL * 24 * 60 * 60 * 1000;
constexpr std::size_t kLatestKept = 20;

const std::array<std::vector<std::string>, 3> kTargets = {{
    {"P", "E", "L", "V", "A", "R", "O"},
    {"T", "Ế", "T", "S", "U", "M", "V", "Ầ", "Y"},
    {"A", "N", "K", "H", "A", "N", "G", "T", "H", "Ị", "N", "H", "V", "Ư", "Ợ", "N", "G"},
}};

std::string ownedKey(int week) {
    return "dropword.owned" + std::to_string(week);
}
std::string dropsKey(int week) {
    return "dropword.drops" + std::to_string(week);
}

}  // namespace

std::int8_t eventWeek(std::int64_t now) {
    return static_cast<std::int8_t>(now / kWeekMillis % 3);
}

DropWords::DropWords(Server& server) : Feature(server) {
    server.on(Request::DropWordInHand, [this](Client& client, BufferReader& in) { sendWeek(client, in); });
    server.on(Request::LatestDropWord, [this](Client& client, BufferReader&) { sendLatest(client); });
    // Some drops from before anybody came, so that the list is never bare.
    const std::int64_t now = server.now();
    latest_ = {{"bac_Tam", "T", now - 3'600'000, 50'000, 4},
               {"ngoc_lan", "Ế", now - 7'200'000, 20'000, 0},
               {"VietHung", "P", now - 86'400'000, 100'000, 126}};
}

// Here letters fall to a player once a day, when he first looks at the event.
void DropWords::sendWeek(Client& client, BufferReader& in) {
    dropOncePerDay(client);
    const std::string name = in.readString();
    const int week = in.readByte();
    if (week < 0 || week >= static_cast<int>(kTargets.size()))
        return client.send(Packet(Event::DropWordInHand, 0));

    const Account* account = server_.accounts().find(name);
    const auto owned = account && account->lists.contains(ownedKey(week)) ? account->lists.at(ownedKey(week))
                                                                          : std::vector<std::string>{};
    Packet reply(Event::DropWordInHand);
    reply.byte(static_cast<std::int8_t>(kTargets[week].size())).put(kTargets[week]);
    reply.byte(static_cast<std::int8_t>(owned.size()));
    if (!owned.empty()) {
        const auto drops =
            account->numbers.contains(dropsKey(week)) ? account->numbers.at(dropsKey(week)) : 0;
        reply.int64(0).int32(static_cast<int>(drops)).put(owned);
    }
    const std::int64_t thisWeek = server_.now() / kWeekMillis;
    const std::int64_t start = (thisWeek - eventWeek(server_.now()) + week) * kWeekMillis;
    client.send(reply.int64(start).int64(start + kWeekMillis - 1));
}

void DropWords::sendLatest(Client& client) {
    Packet reply(Event::LatestDropWord, static_cast<std::int8_t>(latest_.size()));
    for (const Drop& drop : latest_)
        reply.string(drop.player).string(drop.letter).int64(drop.time).int32(drop.amount).byte(drop.kind);
    client.send(reply);
}

void DropWords::dropOncePerDay(Client& client) {
    constexpr std::int64_t kDayMillis = 24 * 60 * 60 * 1000;
    std::int64_t& lastDay = client.account().numbers["dropword.day"];
    if (lastDay == server_.now() / kDayMillis) return;
    lastDay = server_.now() / kDayMillis;
    drop(client);
}

void DropWords::drop(Client& client) {
    const int week = eventWeek(server_.now());
    const auto& targets = kTargets[week];
    const std::string& letter = targets[server_.between(0, static_cast<int>(targets.size()) - 1)];
    Account& account = client.account();
    account.lists[ownedKey(week)].push_back(letter);
    ++account.numbers[dropsKey(week)];
    // Letters fall at the tables, so each comes with a win there.
    constexpr std::int8_t kGames[] = {4, 0, 5, 3};
    const std::int8_t game = kGames[server_.between(0, 3)];
    latest_.push_front({account.name, letter, server_.now(), 1000 * server_.between(5, 50), game});
    if (latest_.size() > kLatestKept) latest_.pop_back();

    const Packet news = Packet(Event::DropWord).string(account.name).byte(1).string(letter);
    client.send(news);
    for (const Client* other : server_.connected())
        if (other->isSignedIn() && &other->account() != &account) other->send(news);
}

}  // namespace pelvaro::standin
