// The server events that every table shares.
#include "core/net/requests/TableRequests.h"
#include "core/net/wire/Event.h"
#include "core/session/PlayerInfo.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Bonus.h"
#include "core/session/model/Format.h"
#include "core/session/model/Money.h"
#include "core/session/model/ShoppingItem.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "table/GameBitmapTable.h"
#include "table/chat/ChatShowDialog.h"
#include "table/dialogs/PlayerListViewDialog.h"
#include "table/dialogs/PlayerProfileDialog.h"
#include "table/widgets/GoldBox.h"

namespace pelvaro {
namespace {

// The one bonus code whose amount depends on the player's level and which brings no message of its
// own in onPlayerHasBonus().
constexpr std::int8_t kLevelUpBonus = 6;
constexpr float kChatSeconds = 3;

PlayerInfo readInvitee(BufferReader& in) {
    // Money and name are read into locals first because C++ leaves the order of evaluating
    // arguments open, and the fields must be taken in the order they arrive.
    const int money = in.readInt32();
    const std::string name = in.readString();
    return PlayerInfo::create(money, name, in.readByte(), true);
}

/// The byte that may come with a plain leave or a time-out counts only when it is an invitation.
LeaveReason readInvitationOr(BufferReader& in, LeaveReason usual) {
    // Any other value, or a byte that does not amount to an invitation, leaves the usual reason in
    // place.
    return in.readAs<LeaveReason>() == LeaveReason::InviteForBonus ? LeaveReason::InviteForBonus : usual;
}

/// The second byte, else the first, else a plain kick.
LeaveReason readKickReason(BufferReader& in) {
    // The first byte serves as the fallback for the second: an empty message gives Kicked, a
    // single byte gives that byte, and of two bytes the second wins.
    const std::int8_t first = in.readByteOr(static_cast<std::int8_t>(LeaveReason::Kicked));
    return LeaveReason{in.readByteOr(first)};
}

}  // namespace

// The base class sees the event first, then the ping watch is restarted and the event is counted,
// and only then may the gate drop it. Returns 0 for a dropped event and 1 for one passed to
// dispatch().
int GameBitmapTable::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    restartPingWatch();
    // Must come before the gate check, so that events dropped while the gate is closed still count
    // towards the number reported to the server.
    updateLastActionIndex(event.getType());

    const Event type{event.getType()};
    // Either a full table description or word that the counts match opens the gate, and the event
    // that opens it is itself dispatched.
    if (type == Event::TableInfo || type == Event::SyncMatched) gateOpen_ = true;
    // A successful leave and a repeat request pass even a closed gate.
    if (!gateOpen_ && type != Event::LeaveTableSuccess && type != Event::RedoLastRequest) return 0;
    dispatch(event);
    return 1;
}

void GameBitmapTable::dispatch(const QZEvent& event) {
    // One reader is shared by the whole handler, so each case must read its fields in the order of
    // the message.
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::TableInfo: return processTableInfoReturn(in);
        case Event::TableSync: return onTableSyn(in);
        case Event::SyncRequest: return answerSyncRequest();
        case Event::ContinueGame: return onContinueGame();
        case Event::GeneralError: return onGeneralErrorReturn(in.readAs<TableError>());

        case Event::PlayerJoined: {
            const GamePlayer player = readPlayer(in);
            // A message that ended too early is dropped whole, so no player is seated from partly
            // read fields.
            if (!in.hasOverrun()) onPlayerJoinTable(player);
            return;
        }
        // With the byte missing this becomes kNoSeat, which onPlayerLeaveTable() treats as an
        // empty seat.
        case Event::PlayerLeft: return onPlayerLeaveTable(in.readByteOr(kNoSeat));
        case Event::PlayerStatus: {
            const Seat seat = in.readByte();
            const auto status = in.readAs<SeatStatus>();
            // A message cut short must not change a status, as the seat or the status read may not
            // be real.
            if (!in.hasOverrun()) onPlayerUpdateStatus(seat, status);
            return;
        }
        case Event::PlayerNewLevel: {
            // The seat is taken in its own statement so that it is sure to be read before the
            // level; the cases below with two fields do the same.
            const Seat seat = in.readByte();
            return onPlayerNewLevel(seat, in.readInt32());
        }
        case Event::Chat: {
            const Seat seat = in.readByte();
            return onPlayerChat(seat, in.readString());
        }
        case Event::OtherProfile: return showOtherProfile(in);
        case Event::FriendRequestSent: return onUpdateFriendStatus(in.readString(), true);
        case Event::FriendRemoved: return onUpdateFriendStatus(in.readString(), false);
        case Event::WaitingPlayers: return processUpdatePlayerList(in, InviteTab::WaitingRoom);
        case Event::FriendsToInvite: return processUpdatePlayerList(in, InviteTab::Friends);

        case Event::BecameTableOwner: {
            const int setting = in.readByte();
            return onBecameTableOwner(setting, in.readString());
        }
        case Event::BetMoneyOptions: return onBetMoneyOptionsReturn(in);
        case Event::BetMoneyChanged: return onUpdateBetMoney(in.readInt32());
        case Event::SetupTableFailure: {
            const auto refusal = in.readAs<StakeRefusal>();
            return setupTableFailed(refusal, in.readInt32());
        }

        case Event::PlayerMoneyChanged: {
            const std::string name = in.readString();
            return onChangedPlayerMoney(name, in.readInt32());
        }
        case Event::PlayerHasBonus: return onPlayerHasBonus(in.readByte());
        case Event::GoldBoxRemainTime: return goldBox_->onGoldBoxRemainTimeReturn(in.readInt32());
        case Event::GoldBoxReward: return onGoldBoxRewardReturn(in.readInt32());

        case Event::LeaveTableSuccess: return onTableLeaveSuccess(in);
        case Event::TimeoutLeave: return onTimeoutLeave(in);
        case Event::Kicked: return leaveTable(readKickReason(in));
        case Event::LeaveTableFailure: return onTableLeaveFailure();
        case Event::KickBlocked: return showToast("Có bảo bối bảo vệ, bạn không thể đuổi!");
        case Event::KickAverted: return showToast("Bảo bối vừa bảo vệ bạn không bị đuổi!");

        default: log::debug("EventType:{}", int{event.getType()});
    }
}

// Keeping in step with the server.

void GameBitmapTable::updateLastActionIndex(std::int8_t type) {
    // The reset itself is not counted: a reset followed by two counted events gives 2. Events that
    // Events::isSynchEvent() does not recognise leave the count alone.
    if (Event{type} == Event::SyncReset)
        syncCount_ = 0;
    else if (Events::isSynchEvent(type))
        ++syncCount_;
}

void GameBitmapTable::answerSyncRequest() {
    // From here on, events are counted but mostly not handled, until TableInfo or SyncMatched
    // opens the gate again.
    gateOpen_ = false;
    send<SynCommand>(static_cast<std::int8_t>(syncCount_));
}

void GameBitmapTable::processTableInfoReturn(BufferReader& in) {
    // The stake comes before the list of players in the message, so it is read first.
    const int bet = in.readInt32();
    onGameInformationReturn(bet, readList(in, [this](BufferReader& record) { return readPlayer(record); }));
}

void GameBitmapTable::onTableSyn(BufferReader& in) {
    // The status has to be set first, because the question of whether a hand is running is
    // answered from it.
    updateGameStatus(in.readAs<GameStatus>());
    if (logic_->notInGameProgress()) {
        // Between hands, only a player who is not yet ready gets the short count-down.
        if (!amIReady()) continueSoonIfSeated();
        return;
    }
    // Sets the wait during the hand, so that changeButtonState() finds it when the hand finishes.
    updateContinueWaitTime();
    if (amIReady())
        goldBox_->startGoldBoxCountDown();
    else
        showToast("Ván chơi đang diễn ra. Hãy đợi đến ván tiếp theo", 1, 4);
}

// The players.

GamePlayer GameBitmapTable::readPlayer(BufferReader& in) {
    // The reads below follow the layout of the message: name, seat, status, money, avatar, level,
    // friend. Moving one shifts the meaning of all that come after it.
    GamePlayer player;
    player.name = in.readString();
    player.seat = in.readByte();
    player.status = in.readByte();
    player.money = in.readInt32();
    // The message carries only an item number; the name kept as the avatar comes from the shop's
    // item list.
    player.avatar = ShoppingItemManager::getInstance().getShoppingItem(in.readByte()).getName();
    player.level = in.readInt32();
    player.isFriend = in.readByte() == 1;
    return player;
}

void GameBitmapTable::onPlayerJoinTable(const GamePlayer& player) {
    Audio::getInstance().playEffect("join_game.wav");
    addPlayerToTable(player);
}

void GameBitmapTable::onPlayerLeaveTable(Seat seat) {
    // A leave for a seat that is already empty changes nothing, not even the buttons.
    if (logic_->isEmpty(seat)) return;
    removePlayerFromTable(seat);
    changeButtonState();
}

void GameBitmapTable::onPlayerUpdateStatus(Seat seat, SeatStatus status) {
    auto* player = getPlayer(seat);
    if (!player) return;
    // Only while the table waits does the status go through setStatus(). At other times it is
    // stored, and updatePlayersStatusSprite() in the logic can later pass it through setStatus().
    if (getGameStatus() == GameStatus::Waiting)
        player->setStatus(status);
    else
        player->storeStatus(status);

    // The buttons depend on my own status alone, so other players' changes leave them be. This
    // runs after the new status is in place, because changeButtonState() reads it back.
    if (logic_->itsMe(seat)) {
        if (player->isReady() || player->getTablePosition() < 0) cancelAutoContinueTask();
        if (logic_->notInGameProgress()) changeButtonState();
    }
    // Needed for every seat, since changing a player's status does not touch the stored ready
    // count.
    logic_->updateNumberOfReadyPlayer();
}

void GameBitmapTable::onPlayerNewLevel(Seat seat, int level) {
    auto* player = getPlayer(seat);
    if (!player) return;
    if (logic_->itsMe(seat)) showToast("Bạn lên level " + IntegerToString(level));
    player->setLevel(level);
}

void GameBitmapTable::onPlayerChat(Seat seat, const std::string& text) {
    const auto* player = getPlayer(seat);
    // Text from a seat with nobody in it is dropped, as there is no name to show with it.
    if (!player) return;
    chatBox_->addChat(player->getName(), text);
    chatBox_->showChatDialogTemporary(kChatSeconds);
}

void GameBitmapTable::onUpdateFriendStatus(const std::string& name, bool isFriend) {
    // Found by name, so news of a friend who is not at this table passes without a message.
    auto* player = getPlayer(name);
    if (!player) return;
    player->setFriend(isFriend);
    if (isFriend) showToast("Kết bạn thành công");
}

void GameBitmapTable::showOtherProfile(BufferReader& in) {
    auto& session = SessionManager::getInstance();
    const bool entitled = getMyStatus() == SeatStatus::Owner || session.kickRight;
    if (!entitled || !logic_->notInGameProgress()) session.mayKickViewedPlayer = false;
    // The dialog gets a lookup instead of a fixed seat, so each call gives the seat the player
    // holds at that moment, or kNoSeat once he has left.
    showDialog(PlayerProfileDialog::create(PlayerOverview::read(in), [this](const std::string& name) {
        return logic_->getPlayerPositionByName(name);
    }));
}

std::vector<PlayerInfo> GameBitmapTable::readInvitees(BufferReader& in) {
    return readList(in, readInvitee);
}

void GameBitmapTable::processUpdatePlayerList(BufferReader& in, InviteTab list) {
    showPlayerListDialog(readInvitees(in), list);
}

void GameBitmapTable::showPlayerListDialog(const std::vector<PlayerInfo>& players, InviteTab list) {
    PlayerListViewDialog::showDialog(this, players, list,
                                     logic_->isEnoughtPlayer() ? "" : "Hãy mời thêm người chơi để bắt đầu");
}

// The stake and the settings.

void GameBitmapTable::onBecameTableOwner(int setting, std::string password) {
    // Kept for the settings dialog and for later setups, which send the setting and the password
    // along with the stake.
    tableSetting_ = setting;
    password_ = std::move(password);
}

void GameBitmapTable::onBetMoneyOptionsReturn(BufferReader& in) {
    // The count is capped at kBetOptionCount so that the copy below cannot run past the end of
    // betOptions_. If fewer amounts arrive, the remaining options keep their old values.
    const int count = std::min<int>(in.readByte(), kBetOptionCount);
    const auto amounts = readList(in, count, &BufferReader::readInt32);
    std::copy(amounts.begin(), amounts.end(), betOptions_.begin());
}

void GameBitmapTable::onUpdateBetMoney(int bet) {
    setTableBetMoney(bet);
    // Everyone but the owner is moved on to the next hand with the shortest wait.
    if (getMyStatus() != SeatStatus::Owner) continueSoonIfSeated();
}

void GameBitmapTable::setTableBetMoney(int bet) {
    // An unchanged stake brings neither a message nor a new label.
    if (bet == getTableBetMoney()) return;
    // The message is held back until the table's information has arrived, and is not shown to the
    // owner or to someone without a seat.
    if (tableInfoReceived_ && getMe() && !getMe()->isTableOwner())
        showToast("Tiền cược hiện tại của bàn là " + formatMoney(bet));
    logic_->setTableBetMoney(bet);
    stakeLabel_->setString(formatMoney(bet));
}

void GameBitmapTable::setupTableFailed(StakeRefusal refusal, int limit) {
    constexpr float kSeconds = 4;
    const std::string money = formatMoney(limit);
    switch (refusal) {
        case StakeRefusal::BelowRoomMinimum:
            return showToast("Không thể đặt tiền cho bàn,\nsố tiền nhỏ nhất có thể đặt: " + money, 2,
                             kSeconds);
        case StakeRefusal::AboveRoomMaximum:
            return showToast("Không thể đặt tiền cho bàn, số tiền tối đa có thể đặt: " + money, 2, kSeconds);
        default: return showToast("Bạn chỉ có thể đặt tối đa là: " + money, 1, kSeconds);
    }
}

// Money.

void GameBitmapTable::onChangedPlayerMoney(const std::string& name, int amount) {
    // The amount is a change added to the player's cash, not a new balance.
    logic_->increasePlayerMoney(name, amount);
}

void GameBitmapTable::onPlayerHasBonus(std::int8_t code) {
    if (code != kLevelUpBonus) showToast(BonusCodes::getBonusStringByBonusCode(code));
    auto* me = getMe();
    if (!me) return;
    // The level bonus is worked out from the level my seat holds now, so it follows the new level
    // only if that event was handled before this one.
    const int amount = code == kLevelUpBonus ? BonusCodes::getNewLevelBonusMoney(me->getLevel())
                                             : BonusCodes::getBonusByBonusCode(code);
    me->showAlertMoney(formatAlertMoney(amount));
    me->increaseCash(amount);
}

void GameBitmapTable::onGoldBoxRewardReturn(int amount) {
    // A negative answer is the seconds still to wait.
    if (amount < 0) return goldBox_->postpone(negateMoney(amount));
    // Reached for zero as well as for a reward. By contrast, -90 would have put the box off by 90
    // seconds and paid nothing.
    goldBox_->open();
    showToast("Bạn đã nhận được " + IntegerToString(amount) + "$ tiền thưởng từ hộp vàng");
    if (auto* me = getMe()) {
        me->increaseCash(amount);
        me->showAlertMoney(formatMoney(amount));
    }
}

// Leaving, and refusals.

void GameBitmapTable::onTableLeaveSuccess(BufferReader& in) {
    // Leaving at my own wish is the usual reason here; only an invitation for a bonus replaces it.
    leaveTable(readInvitationOr(in, LeaveReason::OwnWish));
}

void GameBitmapTable::onTimeoutLeave(BufferReader& in) {
    leaveTable(readInvitationOr(in, LeaveReason::TimedOut));
}

void GameBitmapTable::onGeneralErrorReturn(TableError error) {
    // Other general errors pass without a message.
    if (error == TableError::NotEnoughMoney) showToast(kNotEnoughMoney);
}

void GameBitmapTable::onTableLeaveFailure() {
    // The leave was refused and the player stays, so the busy display has to go before the table
    // can be used again.
    closeBusy();
    showToast("Không thể rời bàn, hãy thử lại");
}

}  // namespace pelvaro
