/*
 * Keeps lottery tickets from purchase to payment. There is no timer: each betting or listing
 * request first calls settle, which pays the tickets whose draw has come, and only then does its
 * own work. A new ticket is checked, paid for and put at the front of the shared queue, so the
 * queue runs from newest to oldest and the lists rely on that order. Numbers stay text throughout,
 * which keeps leading zeros and lets a bet be compared with the end of a prize.
 */
#include "standin/sidegames/LotteryBets.h"

#include <algorithm>
#include <ctime>
#include <set>

#include "core/net/wire/Packet.h"
#include "sidegames/rules/LodeRules.h"
#include "standin/lobby/Pages.h"
#include "standin/sidegames/LotteryDraws.h"

namespace pelvaro::standin {
namespace {

using lode::kBetTypes;

/// The most a number may carry, for each type.
constexpr std::int32_t kMaxStakes[lode::kTypes] = {50'000, 20'000, 10'000, 5'000, 20'000,
                                                   50'000, 50'000, 50'000, 5'000};
constexpr std::size_t kListed = 20;

/// The codes of a refusal, as the client words them.
enum Refusal {
    kBadNumber = 0,
    kRepeated = -1,
    kBadFormat = -2,
    kTooPoor = -3,
    kClosed = -4,
    kOverLimit = -5
};

// The type indexes the table directly, so it must have been checked to be in range.
int digitsOf(int type) {
    switch (kBetTypes[type].picker) {
        case lode::PickerKind::Grid10: return 1;
        case lode::PickerKind::Typed: return 3;
        default: return 2;
    }
}

bool isNumber(const std::string& text, int digits) {
    // The length must match exactly: for a two-digit type, 5 is refused and 05 is accepted.
    return std::ssize(text) == digits &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Bets close for the half hour before the draw.
bool isClosed(std::int64_t now) {
    const std::time_t seconds = now / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Uses the server's local time, as the draw does. Both ends of the span must agree with the
    // draw time set in LotteryDraws.cpp: bets stop at 18:00 and are taken again from 18:30, then
    // for the next day's draw.
    return local.tm_hour == 18 && local.tm_min < 30;
}

std::vector<std::string> allNumbers(const Draw& draw) {
    std::vector<std::string> numbers{draw.special, draw.first};
    // Adding 1 to the index, instead of taking 1 from the size, also holds for a draw without
    // groups, where the unsigned size would wrap. A full draw gives 27 numbers.
    for (std::size_t group = 0; group + 1 < draw.groups.size(); ++group)  // the eighth is not a prize
        numbers.insert(numbers.end(), draw.groups[group].begin(), draw.groups[group].end());
    return numbers;
}

std::string tail(const std::string& number, std::size_t length) {
    // A prize shorter than the wanted length gives an empty text, so a two-digit prize never
    // matches a three-digit bet.
    return number.size() >= length ? number.substr(number.size() - length) : std::string();
}

int countTails(const std::vector<std::string>& drawn, const std::string& wanted) {
    return static_cast<int>(
        std::ranges::count_if(drawn, [&](const auto& n) { return tail(n, wanted.size()) == wanted; }));
}

}  // namespace

int Ticket::cost() const {
    const bool xien = kBetTypes[type].exactNumbers > 0;
    // A stake of 5,000 on two numbers costs 10,000 as a lô but 5,000 as a xiên, where the numbers
    // form one bet.
    return stake * (xien ? 1 : static_cast<int>(numbers.size()));
}

int winnings(const Ticket& ticket, const Draw& draw) {
    const double ratio = kBetTypes[ticket.type].ratio;
    const auto drawn = allNumbers(draw);
    double won = 0;
    switch (ticket.type) {
        case 0:  // lô: every time a number ends a prize
        case 4:  // lô 3 càng, on three digits
            // The length of the number itself decides how many digits are compared, so both types
            // share this line. At the guide's rate of 3.4, a stake of 5,000 on a number that ends
            // two prizes wins 34,000.
            for (const auto& number : ticket.numbers) won += ratio * ticket.stake * countTails(drawn, number);
            break;
        case 1:
        case 2:
        case 3:  // xiên: all of them must come
            if (std::ranges::all_of(ticket.numbers, [&](const auto& n) { return countTails(drawn, n) > 0; }))
                won = ratio * ticket.stake;
            break;
        default: {  // đề: the special prize alone
            // If the special prize is 48273, this keeps 273: type 5 then wins with 73, type 6 with
            // 7, type 7 with 3 and the last type with 273. The length test for type 6 comes before
            // substr, which would throw on an empty text.
            const std::string special = tail(draw.special, 3);
            for (const auto& number : ticket.numbers) {
                const bool hit = ticket.type == 5   ? tail(special, 2) == number
                                 : ticket.type == 6 ? special.size() == 3 && special.substr(1, 1) == number
                                 : ticket.type == 7 ? tail(special, 1) == number
                                                    : special == number;
                if (hit) won += ratio * ticket.stake;
            }
        }
    }
    // Any fraction is dropped only here, after all hits are added up.
    return static_cast<int>(won);
}

LotteryBets::LotteryBets(Server& server) : Feature(server) {
    servePage(
        server, "/guide/luatchoi/chonso.html", "Luật chơi Chọn số",
        "<p>Chọn một kiểu cược, chọn số và tiền cược cho mỗi số. Vé được tính theo kết quả xổ số miền bắc "
        "quay lúc 18 giờ 30; cược đóng từ 18 giờ đến khi có kết quả.</p>"
        "<p>Lô: số trùng hai chữ số cuối của một giải, mỗi lần về ăn 3,4 lần tiền cược. Xiên 2, 3, 4: mọi "
        "số đều phải về. Đề: hai chữ số cuối của giải đặc biệt. Đề đầu, đề cuối: chữ số hàng chục hay hàng "
        "đơn vị của giải đặc biệt. Lô và đề 3 càng: ba chữ số cuối.</p>");
    server.on(Request::Lode, [this](Client& client, BufferReader& in) { onLode(client, in); });
    server.on(Request::BetTickets, [this](Client& client, BufferReader& in) { list(client, in); });
    // Others have played before, so the lists are not bare.
    const std::int64_t now = server.now();
    // Listed newest first, as bet keeps them. The first two are open and will be settled like any
    // other ticket; the third is already settled with a win, so the Top list has an entry from the
    // start.
    tickets_ = {{"bac_Tam", 0, 5000, {"27", "68"}, now - 600'000},
                {"ngoc_lan", 5, 2000, {"39"}, now - 3'600'000},
                {"VietHung", 1, 10'000, {"05", "50"}, now - 2 * 86'400'000, true, 100'000}};
}

void LotteryBets::onLode(Client& client, BufferReader& in) {
    // Settling first means that a win due now is in the account before a new bet is checked
    // against its money.
    settle();
    if (in.readAs<LodeAction>() == LodeAction::Bet) return bet(client, in);
    Packet reply(Event::Lode, LodeAction::MaxStakes, static_cast<std::int32_t>(lode::kTypes));
    for (const std::int32_t most : kMaxStakes) reply.int32(most);
    client.send(reply);
}

void LotteryBets::bet(Client& client, BufferReader& in) {
    // Braced initialisers are evaluated from left to right, so the type is read before the stake,
    // as they stand in the packet.
    Ticket ticket{.player = client.account().name, .type = in.readByte(), .stake = in.readInt32()};
    ticket.numbers = readList(in, in.readInt32(), &BufferReader::readString);
    ticket.time = server_.now();
    // One field carries every outcome: 0 or a small negative code for a refusal, the negative cost
    // for an accepted bet, and, when settle sends it, a positive win.
    const auto answer = [&](int code) { client.send(Packet(Event::Lode, LodeAction::Bet, code)); };

    // Must precede the other checks, because the type is used below as an index into the bet types
    // and the maximum stakes.
    if (ticket.type < 0 || ticket.type >= lode::kTypes) return answer(kBadFormat);
    const auto& type = kBetTypes[ticket.type];
    const int count = static_cast<int>(ticket.numbers.size());
    if (count == 0 || count > lode::kMaxNumbers || (type.exactNumbers > 0 && count != type.exactNumbers))
        return answer(kBadFormat);
    if (!std::ranges::all_of(ticket.numbers,
                             [&](const auto& n) { return isNumber(n, digitsOf(ticket.type)); }))
        return answer(kBadNumber);
    // Without this, a xiên on 27 and 27 would need only one number to come.
    if (std::set(ticket.numbers.begin(), ticket.numbers.end()).size() != ticket.numbers.size())
        return answer(kRepeated);
    if (isClosed(server_.now())) return answer(kClosed);
    // A stake below the smallest step gets the same code as one above the maximum. Checking it
    // here also bounds the cost worked out next.
    if (ticket.stake < lode::kStakeStep || ticket.stake > kMaxStakes[ticket.type]) return answer(kOverLimit);
    if (client.account().money < ticket.cost()) return answer(kTooPoor);

    client.account().addMoney(-ticket.cost());
    // The cost depends on how many numbers there are, so it must be read before the ticket is
    // moved into the queue.
    answer(-ticket.cost());
    tickets_.push_front(std::move(ticket));
}

void LotteryBets::settle() {
    for (Ticket& ticket : tickets_) {
        if (ticket.processed) continue;
        // The date is 0 while that day's draw is still to come.
        const Draw draw = drawOfDay(ticket.time, server_.now());
        // A ticket bought after its day's draw waits for the next one.
        const Draw& due = draw.date > ticket.time ? draw : drawOfDay(ticket.time + 86'400'000, server_.now());
        if (due.date == 0 || due.date <= ticket.time) continue;
        // Marked before any payment, so later calls pass over the ticket, even when no account is
        // found for its player.
        ticket.processed = true;
        const int won = winnings(ticket, due);
        ticket.amount = won > 0 ? won : -ticket.cost();
        if (won <= 0) continue;
        Account* account = server_.accounts().find(ticket.player);
        if (!account) continue;
        account->addMoney(won);
        for (const Client* client : server_.connected())
            if (client->isSignedIn() && &client->account() == account)
                client->send(Packet(Event::Lode, LodeAction::Bet, won));
    }
}

void LotteryBets::list(Client& client, BufferReader& in) {
    settle();
    const auto kind = in.readAs<TicketList>();
    Packet reply(Event::BetTickets, kind, std::int8_t{0});
    std::size_t listed = 0;
    const auto put = [&](const Ticket& ticket) {
        reply.int32(ticket.stake).byte(static_cast<std::int8_t>(ticket.type)).int64(ticket.time);
        reply.int32(static_cast<std::int32_t>(ticket.numbers.size())).put(ticket.numbers);
    };
    std::vector<const Ticket*> order;
    // Sorting pointers leaves the queue itself in order of purchase. They stay valid because
    // nothing is added to the queue during this call.
    for (const Ticket& ticket : tickets_) order.push_back(&ticket);
    // A stable sort keeps the newer ticket first among equal wins.
    if (kind == TicketList::Top) std::ranges::stable_sort(order, std::greater{}, &Ticket::amount);
    for (const Ticket* entry : order) {
        const Ticket& ticket = *entry;
        if (listed == kListed) break;
        switch (kind) {
            case TicketList::Latest:
                reply.string(ticket.player);
                put(ticket);
                break;
            case TicketList::Mine:
                // The continue acts on the loop, not the switch, so a skipped ticket does not
                // count towards the limit; a break does reach the counter.
                if (ticket.player != client.account().name) continue;
                put(ticket);
                reply.byte(ticket.processed ? 1 : 0).int32(ticket.amount);
                break;
            case TicketList::Top:
                if (!ticket.processed || ticket.amount <= 0) continue;
                reply.string(ticket.player);
                put(ticket);
                reply.int32(ticket.amount);
                break;
            default: return client.send(reply);
        }
        ++listed;
    }
    client.send(reply);
}

}  // namespace pelvaro::standin
