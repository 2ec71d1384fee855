/*
 * Registers a handler per request through `Tables::onAtTable`, which has already resolved the
 * client to a table and an occupied seat when a handler runs. Names and target seats that arrive
 * in a request are not resolved that way, so the methods look them up themselves and do nothing
 * when they match no one. The gold box keeps its state in the account's `numbers`, beside the play
 * time it is measured against, so it belongs to the player and not to the table.
 */
#include "standin/table/TableTalk.h"

#include <algorithm>

#include "core/session/model/Money.h"

namespace pelvaro::standin {
namespace {

constexpr int kLongestGuestList = 12;
constexpr double kComputerComesAfter = 1.5;
constexpr int kUnkickableItem = 25;
constexpr int kAllowKickItem = 26;
constexpr auto kGoldBoxOpenedAt = "table.goldbox";

/// The hand under way counts, as it does on the player's screen.
int goldBoxWait(const Table& table, Seat seat) {
    Account& account = *table.at(seat)->account;
    // With 400,000 ms stored, 50,000 ms into this hand and a box opened at 250,000, 200 s have
    // been played since, which leaves a wait of 100 s.
    const std::int64_t played =
        account.numbers[kMillisPlayed] + table.millisIntoHand(seat) - account.numbers[kGoldBoxOpenedAt];
    // The division drops the started second, so the wait rounds up: after 299,999 ms it is still
    // 1, and it reaches 0 at 300,000.
    return static_cast<int>(std::max<std::int64_t>(0, TableTalk::kGoldBoxSeconds - played / 1000));
}

void openGoldBox(Table& table, Seat seat) {
    // The refusal shares its event with the payout and differs by its sign: 100 s to go is sent as
    // -100.
    if (const int wait = goldBoxWait(table, seat); wait > 0)
        return table.send(seat, Packet(Event::GoldBoxReward, -wait));
    Account& account = *table.at(seat)->account;
    // The mark must be the same sum that `goldBoxWait` subtracts from. Without the part of the
    // hand under way, that part would count again towards the next box.
    account.numbers[kGoldBoxOpenedAt] = account.numbers[kMillisPlayed] + table.millisIntoHand(seat);
    account.addMoney(TableTalk::kGoldBoxReward);
    table.send(seat, Packet(Event::GoldBoxReward, TableTalk::kGoldBoxReward));
    table.send(seat, Packet(Event::GoldBoxRemainTime, TableTalk::kGoldBoxSeconds));
    table.broadcast(Packet(Event::PlayerMoneyChanged, account.name, TableTalk::kGoldBoxReward), seat);
}

}  // namespace

TableTalk::TableTalk(Server& server) : Feature(server), tables_(server.find<Tables>()) {
    // `Tables` has a handler for this request too. This one is registered later, so it is asked
    // first and has to call `load` itself.
    tables_.onAtTable(Request::GetGameTableInfor, [](Table& table, Seat seat, BufferReader&) {
        table.load(seat);
        table.send(seat, Packet(Event::GoldBoxRemainTime, goldBoxWait(table, seat)));
    });
    tables_.onAtTable(Request::GetGoldBoxReward,
                      [](Table& table, Seat seat, BufferReader&) { openGoldBox(table, seat); });
    tables_.onAtTable(Request::ChatTable, [](Table& table, Seat seat, BufferReader& in) {
        table.broadcast(Packet(Event::Chat).byte(seat).string(in.readString()));
    });
    tables_.onAtTable(Request::GetWaitingPlayers, [this](Table& table, Seat seat, BufferReader&) {
        listGuests(table, seat, Event::WaitingPlayers);
    });
    tables_.onAtTable(Request::GetFriendsToInvite, [this](Table& table, Seat seat, BufferReader&) {
        listGuests(table, seat, Event::FriendsToInvite);
    });
    tables_.onAtTable(Request::InvitePlayer, [this](Table& table, Seat seat, BufferReader& in) {
        invite(table, seat, in.readString());
    });
    tables_.onAtTable(Request::GetOverviewOtherProfile, [this](Table& table, Seat seat, BufferReader& in) {
        showProfile(table, seat, in.readString());
    });
    tables_.onAtTable(Request::KickPlayer, [this](Table& table, Seat seat, BufferReader& in) {
        kick(table, seat, in.readByte());
    });
}

void TableTalk::listGuests(Table& table, Seat seat, Event list) {
    std::vector<Account*> guests;
    // People go in before computer players, so the cut below drops computers first: 5 clients and
    // 10 computers leave 5 clients and 7 computers.
    for (const Client* client : server_.clients())
        if (client->screen == Screen::Lobby && client->game == table.game())
            guests.push_back(&client->account());
    for (Account* computer : server_.accounts().computers()) guests.push_back(computer);
    std::erase_if(guests, [&](const Account* guest) {
        return tables_.tableOf(*guest) ||
               (list == Event::FriendsToInvite && !areFriends(*table.at(seat)->account, *guest));
    });
    // The minimum matters: growing a shorter list to 12 would add null pointers, which the packet
    // writer below would dereference.
    guests.resize(std::min<std::size_t>(guests.size(), kLongestGuestList));
    table.send(seat, Packet(list).each(guests, [](Packet& out, const Account* guest) {
        out.int32(guest->money).string(guest->name).byte(guest->avatar);
    }));
}

void TableTalk::invite(Table& table, Seat seat, const std::string& name) {
    Account* guest = server_.accounts().find(name);
    if (!guest) return;
    if (const Client* client = server_.clientOf(*guest))
        return Tables::invite(*client, table, table.at(seat)->account->name);
    // Checked when the delay ends, not when the invitation is made, since the computer player may
    // have been seated elsewhere meanwhile. A person without a connection also gets here, and
    // nothing happens.
    table.after(kComputerComesAfter, [this, &table, guest] {
        if (guest->computer && !tables_.tableOf(*guest)) table.addComputer(guest);
    });
}

void TableTalk::showProfile(Table& table, Seat seat, const std::string& name) {
    Account* account = server_.accounts().find(name);
    if (!account) return;
    const int wins = clampMoney(account->numbers[kWins]);
    // Only strictly richer accounts count, so equal money shares a rank: 900, 500 and 500 rank 1,
    // 2 and 2.
    const auto richer = std::ranges::count_if(
        server_.accounts().all(), [&](const Account& other) { return other.money > account->money; });
    Packet profile(Event::OtherProfile);
    profile.byte(account->avatar).int32(account->money).int32(account->level);
    profile.int32(wins).int32(clampMoney(account->numbers[kLosses])).int32(static_cast<int>(richer) + 1);
    table.send(seat, profile.int32(wins).int32(wins / 3).int32(wins / 10));
}

void TableTalk::kick(Table& table, Seat seat, Seat target) {
    const bool entitled =
        seat == table.owner() || table.at(seat)->account->owns(kAllowKickItem, server_.now());
    // These cases end without an answer. The target is a byte from the client, so the seat may be
    // empty and must be tested before its account is read below.
    if (!entitled || table.isPlaying() || target == seat || !table.at(target)) return;
    if (!table.at(target)->account->owns(kUnkickableItem, server_.now()))
        return table.remove(target, Packet(Event::Kicked, LeaveReason::Kicked));
    table.send(seat, Packet(Event::KickBlocked));
    table.send(target, Packet(Event::KickAverted));
}

}  // namespace pelvaro::standin
