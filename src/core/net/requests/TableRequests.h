/*
 * Builds the requests a player makes at a table, from setup and dealing to chat and leaving. Each
 * type fixes one request id and hands it to the base class with at most three fields, keeping no
 * state of its own. A seat, a status or an event count travels as one byte, while players to
 * invite or look up are given by name.
 */
#pragma once

#include "core/net/Command.h"

namespace pelvaro {

// A `bool` is one byte on the wire, 1 for true and 0 for false.
struct LeaveTableCommand : RedoableNetworkCommand {
    explicit LeaveTableCommand(bool flag) : RedoableNetworkCommand(Request::LeaveTable, flag) {}
};

// Has no payload, so the whole packet is 3 bytes: a length of 1 and the type byte.
struct GetGameTableInforCommand : RedoableNetworkCommand {
    GetGameTableInforCommand() : RedoableNetworkCommand(Request::GetGameTableInfor) {}
};

struct SetPlayerStatusCommand : NetworkCommand {
    explicit SetPlayerStatusCommand(std::int8_t status) : NetworkCommand(Request::SetPlayerStatus, status) {}
};

struct DealCardCommand : NetworkCommand {
    DealCardCommand() : NetworkCommand(Request::DealCard) {}
};

struct ContinueCommand : NetworkCommand {
    ContinueCommand() : NetworkCommand(Request::Continue) {}
};

struct SetupTableCommand : NetworkCommand {
    // The stake takes 4 bytes, the option 1 and the password its length plus text: "abc" makes 4 +
    // 1 + 5 = 10.
    SetupTableCommand(std::int32_t stake, std::int8_t option, std::string_view password)
        : NetworkCommand(Request::SetupTable, stake, option, password) {}
};

// Reports how many events the table has counted; `Events::isSynchEvent` decides which types count.
struct SynCommand : NetworkCommand {
    explicit SynCommand(std::int8_t eventsCounted) : NetworkCommand(Request::Syn, eventsCounted) {}
};

struct KickPlayerCommand : NetworkCommand {
    explicit KickPlayerCommand(std::int8_t seat) : NetworkCommand(Request::KickPlayer, seat) {}
};

struct InvitePlayerCommand : NetworkCommand {
    explicit InvitePlayerCommand(std::string_view playerName)
        : NetworkCommand(Request::InvitePlayer, playerName) {}
};

struct GetWaitingPlayersCommand : NetworkCommand {
    GetWaitingPlayersCommand() : NetworkCommand(Request::GetWaitingPlayers) {}
};

struct GetFriendsToInviteCommand : NetworkCommand {
    GetFriendsToInviteCommand() : NetworkCommand(Request::GetFriendsToInvite) {}
};

struct ChatTableCommand : NetworkCommand {
    explicit ChatTableCommand(std::string_view text) : NetworkCommand(Request::ChatTable, text) {}
};

struct GetGoldBoxRewardCommand : NetworkCommand {
    GetGoldBoxRewardCommand() : NetworkCommand(Request::GetGoldBoxReward) {}
};

struct GetOverviewOtherProfileCommand : NetworkCommand {
    explicit GetOverviewOtherProfileCommand(std::string_view playerName)
        : NetworkCommand(Request::GetOverviewOtherProfile, playerName) {}
};

}  // namespace pelvaro
