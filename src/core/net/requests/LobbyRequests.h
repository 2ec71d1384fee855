/*
 * Gives each lobby request, from choosing a game to sitting down at a table, a type whose
 * constructor passes a request code and its values to the base. The structs keep no state of their
 * own, so the parameter types settle the width of each number and the initializer settles the
 * order. The choice between RedoableNetworkCommand and NetworkCommand is made per request, and
 * similar requests can differ in it.
 */
#pragma once

#include "core/net/Command.h"
#include "core/session/model/GameId.h"

namespace pelvaro {

struct GetProfileCommand : NetworkCommand {
    GetProfileCommand() : NetworkCommand(Request::GetProfile) {}
};

// Explicit, so that a GameId is not turned into a command by accident.
struct JoinGameCommand : RedoableNetworkCommand {
    explicit JoinGameCommand(GameId game) : RedoableNetworkCommand(Request::JoinGame, game) {}
};

struct LeaveGameCommand : RedoableNetworkCommand {
    LeaveGameCommand() : RedoableNetworkCommand(Request::LeaveGame) {}
};

struct GetRoomsListCommand : RedoableNetworkCommand {
    explicit GetRoomsListCommand(RoomTypes roomType)
        : RedoableNetworkCommand(Request::GetRoomsList, roomType) {}
};

// The values are passed on in another order than the parameters: JoinRoomCommand(3, game, type)
// hands over game, type, 3.
struct JoinRoomCommand : RedoableNetworkCommand {
    JoinRoomCommand(std::int8_t roomId, GameId game, RoomTypes roomType)
        : RedoableNetworkCommand(Request::JoinRoom, game, roomType, roomId) {}
};

// The list number has one signed byte, so it must lie within -128 to 127; an int of 200 would
// arrive as -56.
struct JoinRoomListCommand : RedoableNetworkCommand {
    explicit JoinRoomListCommand(std::int8_t list) : RedoableNetworkCommand(Request::JoinRoomList, list) {}
};

struct JoinRandomRoomCommand : NetworkCommand {
    explicit JoinRandomRoomCommand(std::int32_t stake) : NetworkCommand(Request::JoinRandomRoom, stake) {}
};

struct LeaveRoomCommand : RedoableNetworkCommand {
    LeaveRoomCommand() : RedoableNetworkCommand(Request::LeaveRoom) {}
};

struct GetTablesCommand : RedoableNetworkCommand {
    GetTablesCommand() : RedoableNetworkCommand(Request::GetTables) {}
};

struct GetPlayersInRoomCommand : RedoableNetworkCommand {
    GetPlayersInRoomCommand() : RedoableNetworkCommand(Request::GetPlayersInRoom) {}
};

// The constructor decides how many values follow the request code: the table id alone, or the id
// and a password. An empty password still counts as a value, so the second form must not be used
// for an open table as if it were the first.
struct JoinTableCommand : RedoableNetworkCommand {
    explicit JoinTableCommand(std::int8_t tableId) : RedoableNetworkCommand(Request::JoinTable, tableId) {}
    /// For a locked table: the password is sent even when it is empty.
    JoinTableCommand(std::int8_t tableId, std::string_view password)
        : RedoableNetworkCommand(Request::JoinTable, tableId, password) {}
};

/// Accepts an invitation, with its two id bytes in the order it carried them.
struct QuickJoinTableCommand : RedoableNetworkCommand {
    QuickJoinTableCommand(std::int8_t first, std::int8_t second)
        : RedoableNetworkCommand(Request::QuickJoinTable, first, second) {}
};

// Carries no criteria, only the request code.
struct AutoFindTableCommand : RedoableNetworkCommand {
    AutoFindTableCommand() : RedoableNetworkCommand(Request::AutoFindTable) {}
};

// Unlike AutoFindTableCommand, this one is not built on the redoable base.
struct GetOfferRandomTableCommand : NetworkCommand {
    GetOfferRandomTableCommand() : NetworkCommand(Request::GetOfferRandomTable) {}
};

// The table is given by a player's name, not by a table id.
struct JoinFriendTableCommand : RedoableNetworkCommand {
    explicit JoinFriendTableCommand(std::string_view playerName)
        : RedoableNetworkCommand(Request::JoinFriendTable, playerName) {}
};

struct GetEventHtmlCommand : RedoableNetworkCommand {
    GetEventHtmlCommand() : RedoableNetworkCommand(Request::GetEventHtml) {}
};

struct MarkAsReadEventHtmlCommand : NetworkCommand {
    explicit MarkAsReadEventHtmlCommand(std::int32_t noticeId)
        : NetworkCommand(Request::MarkAsReadEventHtml, noticeId) {}
};

struct RateAppCommand : RedoableNetworkCommand {
    RateAppCommand() : RedoableNetworkCommand(Request::RateApp) {}
};

struct SendRecommendFriendCommand : NetworkCommand {
    explicit SendRecommendFriendCommand(std::string_view referrer)
        : NetworkCommand(Request::SendRecommendFriend, referrer) {}
};

// The two constructors make different requests, not a short and a long form of one. With the app
// id alone, the request is GetInstalledNewGameBonus and "ios" precedes the id. With a client id as
// well, it is GetRecommendedAppBonus, the app id comes first and no platform is passed.
struct GetInstalledNewGameBonusCommand : RedoableNetworkCommand {
    explicit GetInstalledNewGameBonusCommand(std::string_view appId)
        : RedoableNetworkCommand(Request::GetInstalledNewGameBonus, "ios", appId) {}
    GetInstalledNewGameBonusCommand(std::string_view appId, std::string_view clientId)
        : RedoableNetworkCommand(Request::GetRecommendedAppBonus, appId, clientId) {}
};

struct GetAppPromotionInfoCommand : NetworkCommand {
    explicit GetAppPromotionInfoCommand(std::string_view appId)
        : NetworkCommand(Request::GetAppPromotionInfo, appId) {}
};

}  // namespace pelvaro
