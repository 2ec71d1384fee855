/*
 * Turns calls from the rest of the program into server commands, each built from its arguments and
 * handed to send. Most methods keep nothing and return nothing, so a return from them says only
 * that the request was handed over. A few also touch session state: login and registration fill in
 * the player, joining a room reads the chosen game and room type, and reconnecting depends on the
 * current table.
 */
#include "core/net/requests/AccountRequests.h"
#include "core/net/requests/LobbyRequests.h"
#include "core/net/requests/MoveRequests.h"
#include "core/net/requests/ShopRequests.h"
#include "core/net/requests/SideGameRequests.h"
#include "core/net/requests/SocialRequests.h"
#include "core/net/requests/TableRequests.h"
#include "core/session/SessionManager.h"

namespace pelvaro {

void SessionManager::login(const std::string& name, const std::string& password,
                           const std::string& clientInfo) {
    // The credentials are kept before any answer is known, so player_ holds them even if the
    // server refuses. The push token post later takes its player name from here.
    player_.setName(name);
    player_.setPassword(password);
    send<LoginCommand>(name, password, clientInfo);
}

void SessionManager::registerPlayer(const std::string& name, const std::string& password,
                                    const std::string& clientInfo, int providerId,
                                    const std::string& macAddress, const std::string& subProvider) {
    player_.setName(name);
    player_.setPassword(password);
    send<RegisterCommand>(name, password, clientInfo, providerId, macAddress, subProvider);
}

void SessionManager::requestForgotPassword(const std::string& name, const std::string& clientId) {
    send<ForgotPasswordCommand>(name, clientId);
}

void SessionManager::makeNewConnection() {
    send<MakeNewConnectionCommand>();
}

// The result tells whether a request was sent, not whether the session came back. Table 0 is a
// real table; only kNone (-1) means there is nothing to return to.
bool SessionManager::reconnectSession() {
    if (tableId == kNone) return false;
    send<ReconnectSessionCommand>();
    return true;
}

void SessionManager::loadAccountConfig() {
    // Loading options, linking and renaming share one command; the action tells them apart and
    // decides which arguments follow.
    send<SetupAccountCommand>(AccountAction::Options);
}

void SessionManager::linkAccount(const std::string& name, const std::string& password) {
    send<SetupAccountCommand>(AccountAction::Link, name, password);
}

void SessionManager::renameAccount(const std::string& name) {
    send<SetupAccountCommand>(AccountAction::Rename, name);
}

void SessionManager::changePassword(const std::string& oldPassword, const std::string& newPassword) {
    send<UpdatePasswordCommand>(oldPassword, newPassword);
}

void SessionManager::getMainProfile() {
    send<GetProfileCommand>();
}

void SessionManager::joinGame(GameId game) {
    send<JoinGameCommand>(game);
}

void SessionManager::leaveGame() {
    send<LeaveGameCommand>();
}

// The caller names only the room. The game and room type come from the session, so both must be
// set beforehand; they start as GameId::None and kNoRoomType, and neither joinGame nor
// getRoomsList assigns them in its own body.
void SessionManager::joinRoomNew(std::int8_t room) {
    send<JoinRoomCommand>(room, gameId, roomType);
}

void SessionManager::getRoomsList(RoomTypes type) {
    send<GetRoomsListCommand>(type);
}

void SessionManager::getTables() {
    send<GetTablesCommand>();
}

void SessionManager::leaveRoom() {
    send<LeaveRoomCommand>();
}

void SessionManager::joinTable(std::int8_t table, const std::string& password) {
    // An empty password means an open table and selects the command form that carries no password
    // at all.
    if (password.empty()) return send<JoinTableCommand>(table);
    send<JoinTableCommand>(table, password);
}

void SessionManager::leaveTable(bool flag) {
    send<LeaveTableCommand>(flag);
}

void SessionManager::getGameTableInfor() {
    send<GetGameTableInforCommand>();
}

void SessionManager::continueGame() {
    send<ContinueCommand>();
}

void SessionManager::setupTable(int stake, std::int8_t option, const std::string& password) {
    // Unlike in joinTable, an empty password is passed on as it is.
    send<SetupTableCommand>(stake, option, password);
}

// A span does not own its cards, so the caller's array must stay alive at least until this call
// returns. The same holds for the other methods here that take spans.
void SessionManager::discard(std::span<const Card> cards) {
    send<DiscardCommand>(cards);
}

void SessionManager::discard(Card card) {
    send<DiscardCommand>(card);
}

void SessionManager::baoU(std::span<const Card> cards) {
    send<BaoUCommand>(cards);
}

void SessionManager::showPhom(std::span<const Card> cards) {
    send<ShowPhomCommand>(cards);
}

void SessionManager::sendCard(Card card, std::int8_t seat, std::int8_t group) {
    send<SendCardCommand>(card, seat, group);
}

void SessionManager::xuongCuoc(std::span<const std::int8_t> combinations) {
    send<XuongCuocCommand>(combinations);
}

void SessionManager::xetBai(std::int8_t seat) {
    send<XetBaiCommand>(seat);
}

void SessionManager::getChampionList() {
    send<GetChampionListCommand>();
}

void SessionManager::getTopPlayer(std::int8_t board, std::int8_t kind) {
    send<GetTopPlayerCommand>(board, kind);
}

void SessionManager::getTopRichestPlayer() {
    send<GetTopRichestCommand>();
}

void SessionManager::getPlayerItems(const std::string& playerName, std::int8_t kind) {
    send<GetPlayerItemsCommand>(playerName, kind);
}

// The index is narrowed to 8 bits at the call, so it must stay within -128 to 127: 200 would
// arrive as -56.
void SessionManager::selectAvatar(std::int8_t itemIndex) {
    send<SelectAvatarCommand>(itemIndex);
}

void SessionManager::getBetFootball(SoccerAction action) {
    send<GetBetFootballCommand>(action);
}

// An id of 0 is still sent as an id; use the overload above for actions that have none.
void SessionManager::getBetFootball(SoccerAction action, int id) {
    send<GetBetFootballCommand>(action, id);
}

void SessionManager::sendGetAppPromotionRequest(const std::string& appId) {
    send<GetAppPromotionInfoCommand>(appId);
}

void SessionManager::sendGetInvitedFacebookFriends(const std::string& socialId,
                                                   const std::vector<std::string>& friendKeys) {
    send<GetInvitedFacebookFriends>(socialId, friendKeys);
}

}  // namespace pelvaro
