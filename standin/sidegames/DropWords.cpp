/*
 * Runs a letter-collecting event that repeats every three weeks. A request for a week's state
 * first gives the asking player any letter due for a recent win, then reports the letters owned by
 * the named player. Letters and drop counts are kept in the account under keys that end in the
 * week number, while the latest drops of all players sit in a short list in memory.
 */
#include "standin/sidegames/DropWords.h"

#include <array>
#include <vector>

#include "core/net/wire/Packet.h"

namespace pelvaro::standin {
namespace {

constexpr std::int64_t kWeekMillis = 7LL * 24 * 60 * 60 * 1000;
constexpr std::size_t kLatestKept = 20;

// Each letter is a string of its own because the accented ones take several bytes in UTF-8. The
// array index is the week number.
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
    // Counts whole weeks since the epoch: in week 10 the result is 10 % 3 = 1.
    return static_cast<std::int8_t>(now / kWeekMillis % 3);
}

DropWords::DropWords(Server& server) : Feature(server) {
    server.on(Request::DropWordInHand, [this](Client& client, BufferReader& in) { sendWeek(client, in); });
    server.on(Request::LatestDropWord, [this](Client& client, BufferReader&) { sendLatest(client); });
}

// Here a letter falls to a player once a day for a hand won at a table, when he next looks at the event.
void DropWords::sendWeek(Client& client, BufferReader& in) {
    // Must come before the account is read, so that a letter falling now is already in this reply.
    // It goes to the asking client, who need not be the player named in the request.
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
    // With no letters, the reply goes straight from the zero count to the week's times; the drop
    // count and the letters are left out.
    if (!owned.empty()) {
        const auto drops =
            account->numbers.contains(dropsKey(week)) ? account->numbers.at(dropsKey(week)) : 0;
        reply.int64(0).int32(static_cast<int>(drops)).put(owned);
    }
    const std::int64_t thisWeek = server_.now() / kWeekMillis;
    // Finds the asked week within the current round of three. If this is week 10, event week 1,
    // then asking for 2 gives week 11, still to come, and asking for 0 gives week 9.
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
    Account& account = client.account();
    std::int64_t& lastDay = account.numbers["dropword.day"];
    std::int64_t& winRewarded = account.numbers["dropword.winRewarded"];
    const std::optional<LastWin> win = lastWin(account);
    // The day stops a second letter on the same date, and the time of the rewarded win stops the
    // same win from earning another letter tomorrow. Days turn at midnight UTC, since the time is
    // simply divided.
    if (lastDay == server_.now() / kDayMillis || !win || win->at <= winRewarded) return;
    lastDay = server_.now() / kDayMillis;
    winRewarded = win->at;
    drop(client, *win);
}

void DropWords::drop(Client& client, const LastWin& win) {
    const int week = eventWeek(server_.now());
    const auto& targets = kTargets[week];
    // The pick is by position, so a repeated letter falls more often: T holds two of the nine
    // places in week 1.
    const std::string& letter = targets[server_.between(0, static_cast<int>(targets.size()) - 1)];
    Account& account = client.account();
    account.lists[ownedKey(week)].push_back(letter);
    ++account.numbers[dropsKey(week)];
    latest_.push_front({account.name, letter, server_.now(), win.amount, static_cast<std::int8_t>(win.game)});
    // The newest drop is in front, so the oldest leaves; the cap also keeps the count within the
    // byte that sendLatest writes.
    if (latest_.size() > kLatestKept) latest_.pop_back();

    const Packet news = Packet(Event::DropWord).string(account.name).byte(1).string(letter);
    client.send(news);
    // The winner has been told already and is skipped by account. The sign-in test comes first,
    // before the account is asked for.
    for (const Client* other : server_.connected())
        if (other->isSignedIn() && &other->account() != &account) other->send(news);
}

}  // namespace pelvaro::standin
