/*
 * Plays the fruit machine for clients who are on its screen. A spin reads and limits the bets,
 * checks that the player can pay, picks one or two cells of the ring, and settles win and cost in
 * a single change of money.
 */
#include "standin/sidegames/FruitMachine.h"

#include "core/net/wire/Packet.h"
#include "sidegames/rules/XengRules.h"

namespace pelvaro::standin {
namespace {

// Guards both requests, so that a LeaveTable sent from any other screen or game is not handled
// here.
bool isAtMachine(const Client& client) {
    return client.screen == Screen::SideGame && client.game == GameId::Xeng;
}

/// One spin in this many stops on two cells.
constexpr int kSecondCellOdds = 6;

}  // namespace

FruitMachine::FruitMachine(Server& server) : Feature(server) {
    server.onIf(Request::StartFruitMachine, isAtMachine,
                [this](Client& client, BufferReader& in) { spin(client, in); });
    server.onIf(Request::LeaveTable, isAtMachine, [](Client& client, BufferReader&) {
        client.screen = Screen::Main;
        client.game.reset();
        client.send(Packet(Event::LeaveTableSuccess));
    });
}

void FruitMachine::spin(Client& client, BufferReader& in) {
    xeng::Bets bets{};
    // A negative bet would lower the total cost, so it is raised to 0.
    for (std::int8_t& bet : bets) bet = std::clamp<std::int8_t>(in.readByte(), 0, xeng::kMaxUnits);
    const int cost = xeng::totalBet(bets);
    // A machine that cannot be paid for stops nowhere; the client then counts nothing.
    if (cost > client.account().money) return client.send(Packet(Event::FruitMachineResult, std::int8_t{-1}, std::int8_t{-1}));

    const int result = server_.between(0, xeng::kRingCells - 1);
    // The second cell is drawn independently and may repeat the first; -1 means there is none.
    const int second = server_.between(1, kSecondCellOdds) == 1 ? server_.between(0, xeng::kRingCells - 1) : -1;
    client.account().addMoney(xeng::winOf(bets, result, second) - cost);
    client.send(Packet(Event::FruitMachineResult, static_cast<std::int8_t>(result), static_cast<std::int8_t>(second)));
}

}  // namespace pelvaro::standin
