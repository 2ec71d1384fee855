/*
 * Runs the lobby of one game: room types as tabs, with the list of rooms, the tables of the
 * current room or a choice of stakes below. Requests go out through the session or send(), and the
 * answers arrive in onCustomEvent(), which hands the payload to a handler. The chosen room and its
 * type live in the session, so they outlast this screen, and the tabs are drawn from them. Joining
 * a room marks the screen busy; until onRoomJoined() clears that, table events and invitations are
 * dropped.
 */
#include "lobby/rooms/GameScreen.h"

#include <fmt/format.h>

#include "core/net/requests/LobbyRequests.h"
#include "core/net/requests/ShopRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/ShoppingItem.h"
#include "lobby/Questions.h"
#include "lobby/rooms/ChooseBetMoneyLayer.h"
#include "lobby/rooms/InviteToPlayDialog.h"
#include "lobby/rooms/PopupMenuDialog.h"
#include "lobby/rooms/RoomListView.h"
#include "lobby/rooms/TableListView.h"
#include "ui/Ui.h"
#include "ui/kit/CMButton.h"

namespace pelvaro {
namespace {

using HMQCommon::CMButton;

// These codes come back in okCallback() to tell the questions apart, so they must also differ from
// lobby::kLogoutQuestion.
enum Question { kTopUp = 10, kBuyKickShield = 11, kInviteFriends = 12 };
// The stakes lie on top, as they cover both rooms and tables.
enum Depth { kRoomsZ = 1, kTablesZ, kStakesZ };

// In the order of the tabs on screen; the captions in buildHeader() must match it.
constexpr std::array kTabTypes = {RoomTypes::Normal, RoomTypes::Solo, RoomTypes::Random};
constexpr int kSoloSeats = 2;

SessionManager& session() {
    return SessionManager::getInstance();
}

RoomInfo readRoom(BufferReader& in) {
    // The fill comes before the id in the message. It is read in a statement of its own because
    // the initialisers below run in the order of the fields, which starts with roomId.
    const int fill = in.readByte();
    return {.roomId = in.readByte(), .fill = fill};
}

// The reads follow the order of the fields in the message and must not be rearranged. The flag is
// not part of the message.
WaitingPlayerInfor readWaitingPlayer(BufferReader& in) {
    WaitingPlayerInfor player;
    player.name = in.readString();
    player.money = in.readInt32();
    player.avatarItem = in.readByte();
    player.flag = true;
    player.free = in.readByte();
    player.friendship = in.readByte();
    return player;
}

}  // namespace

GameScreen::GameScreen(int reason) : reason_(Reason{reason}) {
    ui::backdrop(*this);
    getToast().setPosition(ui::point(0.5f, 0.4f));
    buildHeader();
}

void GameScreen::buildHeader() {
    const float bar = ui::height() / 8;
    const float y = ui::height() - bar / 2;
    ui::picture(*this, "header_background.png")
        .stretch(ui::width(), ui::height(0.245f))
        .at(ui::width(0.5f), ui::height() - bar)
        .z(zorder::kHeader);

    auto back =
        add(make<CMButton>("clean.png", "clean.png")).stretch(ui::width() / 8, bar).at(ui::width() / 16, y);
    back->setCallback([this] { backCallback(); });
    ui::picture(*this, "btn_back.png").fitHeight(bar / 2).at(back->getPosition());

    menuButton_ = add(make<CMButton>("spin_down.png", "spin_up.png"))
                      .fitHeight(0.75f * bar)
                      .at(ui::width(15.0f / 16), y);
    menuButton_->setCallback([this] { menuCallback(); });

    // The distance between the two buttons' centres, less both their widths, is split among three
    // tabs. Both buttons must have been fitted and placed by now, as their final sizes count here.
    const float tabWidth =
        (menuButton_->getPositionX() - back->getPositionX() - menuButton_->getWidth() - back->getWidth()) / 3;
    const bool board = isGameCo(session().gameId);
    const std::array captions = {board ? "CỜ CHẬM" : "BÌNH DÂN", board ? "CỜ CHỚP" : "SOLO", "NGẪU NHIÊN"};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i] =
            add(CMButton::create(Label::create(captions[i], 54, Face::Bold), Sprite::create("header_tab.png"),
                                 Sprite::create("header_tab_selected.png"), nullptr))
                .fitInside(tabWidth, bar)
                .at(ui::width(0.5f) + (static_cast<float>(i) - 1) * tabWidth, y);
        tabs_[i]->setTextColor({151, 152, 15}, colors::kYellow, colors::kGray);
        tabs_[i]->setCallback([this, i] { selectTab(kTabTypes[i]); });
    }
}

void GameScreen::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    explainReason();
    showPendingWins();
    joinRoom(session().roomId);
}

void GameScreen::explainReason() {
    // The reason is cleared as it is read, so entering the screen again does not repeat the
    // message. The cases shown here return, so a random table is offered only when there is
    // nothing to explain.
    switch (std::exchange(reason_, {})) {
        case Reason::Kicked:
            return lobby::ask(*this, "Bạn vừa bị đuổi khỏi bàn. Bạn có\nmuốn mua bảo bối chống đuổi không?",
                              *this, kBuyKickShield);
        case Reason::OutOfMoney:
            return lobby::ask(*this, "Bạn không còn đủ tiền để chơi tiếp.\nBạn có muốn nạp tiền không?",
                              *this, kTopUp);
        case Reason::TimedOut: return showAlertDialog("Bạn bị đuổi do hết thời gian chờ.");
        case Reason::NeverReady:
            return showAlertDialog("Bạn bị đuổi do hết thời gian chờ\nmà không sẵn sàng.");
        case Reason::InviteFriends:
            return lobby::ask(*this,
                              fmt::format("Bạn có muốn mời bạn qua facebook và nhận {} xu/20 lời mời không?",
                                          std::int64_t{20} * ServerSettings::current()->fbivfBonus),
                              *this, kInviteFriends);
    }
    send<GetOfferRandomTableCommand>();
}

// A table keeps these to itself while the player is seated.
void GameScreen::showPendingWins() {
    // Set to zero in the session as it is taken, so that a win is announced once.
    if (int& won = session().pendingLotteryAmount; won > 0) processKetquaLodeReturn(std::exchange(won, 0));
    if (int& won = session().pendingSoccerAmount; won > 0) processSoccerReturn(std::exchange(won, 0));
}

// An id above zero decides the room type. Any other id keeps the current type, with Normal
// standing in for a value below it.
void GameScreen::joinRoom(int roomId) {
    if (roomId > 0)
        session().roomType = getRoomTypeById(roomId);
    else if (session().roomType < RoomTypes::Normal)
        session().roomType = RoomTypes::Normal;
    // Random has no room to join: the stakes are shown instead, and the screen does not become
    // busy.
    if (session().roomType == RoomTypes::Random) return updateRoomTypeUI();
    showBusy();
    setBusy(true);
    session().joinRoomNew(static_cast<std::int8_t>(roomId));
}

// False when there is no room list yet or no room to go to, in which case nothing is sent.
bool GameScreen::goToNextRoom() {
    return roomList_ && goToRoom(roomList_->getNextRoomId());
}

bool GameScreen::goToPrevRoom() {
    return roomList_ && goToRoom(roomList_->getPrevRoomId());
}

bool GameScreen::goToRoom(int roomId) {
    if (roomId == RoomListView::kNoRoom) return false;
    joinRoom(roomId);
    return true;
}

void GameScreen::selectTab(RoomTypes type) {
    // The new type is stored before joinRoom(), which reads it from the session. Pressing the
    // current tab again sends nothing, but the tabs are still redrawn below.
    if (std::exchange(session().roomType, type) != type) joinRoom(kAnyRoom);
    updateRoomTypeUI();
}

void GameScreen::updateRoomTypeUI() {
    const RoomTypes type = session().roomType;
    // The stakes exist only while the type is Random; repeated calls neither add a second panel
    // nor remove a missing one.
    if (type != RoomTypes::Random)
        removeChild(std::exchange(stakeChooser_, nullptr).get());
    else if (!stakeChooser_)
        stakeChooser_ = add(ChooseBetMoneyLayer::create(Settings::kStakes, this)).z(kStakesZ);

    // A type without a tab of its own lights the first one.
    const RoomTypes tabType = type == RoomTypes::Solo || type == RoomTypes::Random ? type : RoomTypes::Normal;
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i]->setSelected(kTabTypes[i] == tabType);
}

void GameScreen::menuCallback() {
    FacebookLog::logEvent("buttonpress", "buttonName", "gamemenu");
    // A second press closes the menu. The pointer is emptied before the animation starts, so a
    // further press opens a new menu at once.
    if (popupMenu_) return std::exchange(popupMenu_, nullptr)->animateUnshow();
    menuButton_->setSelected(true);
    popupMenu_ = PopupMenuDialog::createWithURL(getUrlByGameId(session().gameId));
    popupMenu_->setView(this);
    popupMenu_->setCloseCallback([this](PopupMenuDialog& closed) {
        // An old menu may finish closing after a new one has opened; it must not clear the pointer
        // to the new one. The button then shows whether a menu is still open.
        if (popupMenu_.get() == &closed) popupMenu_.reset();
        menuButton_->setSelected(popupMenu_ != nullptr);
    });
    popupMenu_->slideInto(*this);
}

void GameScreen::backCallback() {
    showBusy();
    session().leaveGame();
}

void GameScreen::logoutCallback() {
    lobby::askToLogOut(*this, *this);
}

// Receives the code of the question that was agreed to; an unknown code does nothing.
void GameScreen::okCallback(int code) {
    switch (code) {
        case kTopUp: return SwitchScene::switchToAddMoneyScreen();
        case kInviteFriends: return SwitchScene::switchToFacebookScreen();
        case lobby::kLogoutQuestion: return lobby::logOut();
        case kBuyKickShield:
            showBusy();
            return send<GetShoppingItemCommand>(
                ShoppingItemManager::getInstance().getShoppingItem("unkickable").index);
    }
}

void GameScreen::selectBetMoney(int amount) {
    showBusy();
    send<JoinRandomRoomCommand>(amount);
}

void GameScreen::onAgreeOffer(const Invitation& invitation) {
    if (InviteToPlayDialog::ignoreInvitation()) return;
    showBusy();
    send<QuickJoinTableCommand>(invitation.first, invitation.second);
}

void GameScreen::playerListCallback() {
    showBusy();
    send<GetPlayersInRoomCommand>();
}

int GameScreen::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    // The handlers share this reader and take their fields from it in order, so one may carry on
    // where another stopped.
    BufferReader in(event);
    switch (const Event type{event.getType()}) {
        case Event::RoomJoined: onRoomJoined(in); break;
        case Event::TableList: onTables(in); break;
        case Event::TablePlayerCount:
        case Event::TableUpdate:
        case Event::TableRunning: onTableChanged(type, in); break;
        case Event::PlayersInRoom: onWaitingPlayers(in); break;
        case Event::Invitation: onInvitation(in); break;
        case Event::LeaveGameSuccess: onLeftGame(); break;
        case Event::FriendRequestSent: showToast("Gửi yêu cầu kết bạn thành công"); break;
        case Event::FriendRemoved: closeBusy(); break;
        case Event::NoTableFound:
            closeBusy();
            showToast("Không thể tìm thấy bàn chơi phù hợp", 1, 5);
            break;
        case Event::JoinFriendFailure:
            closeBusy();
            showToast("Không thể chơi cùng");
            break;
        default: break;
    }
    return 1;
}

// Stores the type and id first, since the tabs and the seat count in onTables() depend on the
// session.
void GameScreen::onRoomJoined(BufferReader& in) {
    const std::int8_t roomId = in.readByte();
    const int roomCount = in.readByte();
    // Read in full even if the list on screen is not replaced, because the tables come right after
    // the rooms in the same buffer.
    auto rooms = readList(in, roomCount, readRoom);
    const RoomTypes type = getRoomTypeById(roomId);
    session().roomType = type;
    session().roomId = roomId;

    if (!roomList_) {
        roomList_ = add(make<RoomListView>(*this, type, std::move(rooms))).z(kRoomsZ);
    } else if (roomList_->getRoomType() != type) {
        roomList_->setRoomType(type);
        roomList_->setRoomInfo(std::move(rooms));
    }
    roomList_->updateLayout();
    updateRoomTypeUI();
    // The tables follow in this very event, but the server may count on being asked all the same.
    session().getTables();
    // Must come before onTables(), which returns at once while the screen is busy.
    setBusy(false);
    onTables(in);
}

void GameScreen::onTables(BufferReader& in) {
    // While a join is pending, a list of tables would belong to the room being left.
    if (busy_) return;
    closeBusy();
    const int tableCount = in.readByte();
    const GameId game = session().gameId;
    // A solo table has two seats whatever the game.
    const int seats = session().roomType == RoomTypes::Solo ? kSoloSeats : getNumberOfSeats(game);
    if (!tableList_) tableList_ = add(make<TableListView>(*this, game)).z(kTablesZ);
    tableList_->swapTable(readList(in, TableInfo::read), seats, tableCount);
}

void GameScreen::onTableChanged(Event type, BufferReader& in) {
    const bool waiting = BusyIndicator::getInstance().isRunning();
    // While the busy indicator runs, TableRunning is the one kind of change that is let through.
    if (busy_ || !tableList_ || (waiting && type != Event::TableRunning)) return;
    // This event carries a whole table record; the other two carry a table id and one byte with
    // the new value.
    if (type == Event::TableUpdate) {
        const TableInfo table = TableInfo::read(in);
        return tableList_->setTableInfo(table, tableList_->getTableIndexById(table.tableId));
    }
    // The id is read in its own statement, so it is certain to be taken before the value that
    // follows it.
    const int position = tableList_->getTableIndexById(in.readByte());
    if (type == Event::TableRunning)
        tableList_->setGameInProgress(position, in.readByte() == 1);
    else
        tableList_->setNumberOfPlayesInTable(position, in.readByte());
}

void GameScreen::onWaitingPlayers(BufferReader& in) {
    closeBusy();
    if (tableList_) tableList_->updatePlayerList(readList(in, readWaitingPlayer));
}

void GameScreen::onInvitation(BufferReader& in) {
    // Dropped while joining a room, while another invitation is on screen, or when invitations are
    // being ignored. The unread rest does no harm, as each event gets a reader of its own.
    if (busy_ || InviteToPlayDialog::isShowing() || InviteToPlayDialog::ignoreInvitation()) return;
    Invitation invitation;
    invitation.game = session().gameId;
    invitation.first = in.readByte();
    invitation.second = in.readByte();
    invitation.stake = in.readInt32();
    invitation.inviter = in.readString();
    add(InviteToPlayDialog::create(std::move(invitation)))->setView(this);
}

void GameScreen::onLeftGame() {
    closeBusy();
    // The session outlives this screen, so its game, room and table are cleared for the next one.
    session().gameId = GameId::None;
    session().roomId = session().tableId = SessionManager::kNone;
    session().roomType = kNoRoomType;
    // Stopped before the switch, so that late events do not reach a screen that is on its way out.
    stopReceivingEvents();
    SwitchScene::switchBackToMainScreen();
}

}  // namespace pelvaro
