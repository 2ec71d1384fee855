/*
 * Builds the requests of the lottery, soccer, fruit machine and other side games. A constructor
 * hands a request id and its fields to the base class, and the argument types set the field
 * widths. Two ids serve several purposes, told apart by an action right after the id:
 * `Request::Lode` carries both bets and the query for the highest stakes, and
 * `Request::GetBetFootball` works the same way.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/net/Command.h"

namespace pelvaro {

struct BetLotteTicketCommand : RedoableNetworkCommand {
    // The cast fixes the count at 4 bytes, since `size()` would otherwise go out at the width of
    // `std::size_t`. The numbers "07" and "45" take 4 bytes of count and then 2 + 2 bytes each, 12
    // in all.
    BetLotteTicketCommand(std::int8_t betKind, std::int32_t stake, const std::vector<std::string>& numbers)
        : RedoableNetworkCommand(Request::Lode, LodeAction::Bet, betKind, stake,
                                 static_cast<std::int32_t>(numbers.size()), numbers) {}
};

struct GetMaxBetLodeMoneyCommand : RedoableNetworkCommand {
    GetMaxBetLodeMoneyCommand() : RedoableNetworkCommand(Request::Lode, LodeAction::MaxStakes) {}
};

struct BetTicketsCommand : RedoableNetworkCommand {
    explicit BetTicketsCommand(TicketList list) : RedoableNetworkCommand(Request::BetTickets, list) {}
};

struct GetLotteResultCommand : NetworkCommand {
    explicit GetLotteResultCommand(std::int64_t millisSince1970)
        : NetworkCommand(Request::GetLotteResult, millisSince1970) {}
};

struct GetLatestLotteResultCommand : RedoableNetworkCommand {
    GetLatestLotteResultCommand() : RedoableNetworkCommand(Request::GetLatestLotteResult) {}
};

/// One line of a soccer coupon.
struct SoccerBetLine {
    std::int32_t matchId = 0;
    std::int32_t betTypeId = 0;
};

// The first argument selects the form: an action alone, an action on one id, or a stake with its
// lines, which goes out as `SoccerAction::Bet`.
struct GetBetFootballCommand : RedoableNetworkCommand {
    explicit GetBetFootballCommand(SoccerAction action)
        : RedoableNetworkCommand(Request::GetBetFootball, action) {}
    GetBetFootballCommand(SoccerAction action, std::int32_t id)
        : RedoableNetworkCommand(Request::GetBetFootball, action, id) {}
    /// Places a bet.
    GetBetFootballCommand(std::int32_t stake, const std::vector<SoccerBetLine>& lines);
};

/// The bet on each of the machine's ten symbols.
struct StartFruitMachineCommand : RedoableNetworkCommand {
    // The ten bytes go out without a count, so position alone ties a bet to its symbol, and a bet
    // can be at most 127.
    explicit StartFruitMachineCommand(const std::array<std::int8_t, 10>& bets)
        : RedoableNetworkCommand(Request::StartFruitMachine, bets) {}
};

struct RequestLuckyBoxCommand : NetworkCommand {
    RequestLuckyBoxCommand(std::int8_t box, std::string_view clientId)
        : NetworkCommand(Request::RequestLuckyBox, box, clientId) {}
};

struct LatestDropWordCommand : RedoableNetworkCommand {
    LatestDropWordCommand() : RedoableNetworkCommand(Request::LatestDropWord) {}
};

struct DropWordInHandCommand : RedoableNetworkCommand {
    DropWordInHandCommand(std::string_view playerName, std::int8_t week)
        : RedoableNetworkCommand(Request::DropWordInHand, playerName, week) {}
};

}  // namespace pelvaro
