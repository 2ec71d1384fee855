// The table's buttons: which are shown, and what they do.
#include "core/net/requests/ShopRequests.h"
#include "core/net/requests/TableRequests.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "table/GameBitmapTable.h"
#include "table/chat/ChatLayer.h"
#include "table/dialogs/GameSettingDialog.h"
#include "table/dialogs/NaptehcoaAlltolceDialog.h"
#include "table/dialogs/SetMoneyDialog.h"
#include "table/dialogs/TableSettingDialog.h"
#include "table/widgets/AutoContinue.h"
#include "table/widgets/GoldBox.h"
#include "ui/Layout.h"

namespace pelvaro {

// Along the top.

void GameBitmapTable::initTableButton() {
    // Buttons are sized and inset by the screen height, so they keep their shape and their
    // distance from the left or right edge on screens of any width.
    const float w = ui::width();
    const float h = ui::height();
    const auto addButton = [&](const std::string& picture, float x, Callback action) {
        return ui::button(*topMenu_, picture + ".png", picture + "_pressed.png", std::move(action))
            .fitHeight(0.1f * h)
            .at(x, 0.93f * h);
    };
    topButtons_.back = addButton("btn_gameback", 0.1f * h, [this] { backCallback(); });
    topButtons_.chat = addButton("btn_chat", w - 0.26f * h, [this] { chatCallback(); });
    topButtons_.settings = addButton("btn_setting", w - 0.1f * h, [this] { settingCallback(); });
    topButtons_.topUp = addButton("btn_payment", w - 0.42f * h, [this] {
                            // The payment switch is read once, while the button is being built.
                            naptienCallback();
                        }).visible(SessionManager::getInstance().paymentsEnabled);
    goldBox_ = topMenu_->add(make<GoldBox>([this](const std::string& text) { showToast(text); }))
                   .at(w - 0.1f * h, 0.84f * h);
}

void GameBitmapTable::chatCallback() {
    chatLayer_->show(*this);
}

void GameBitmapTable::settingCallback() {
    showDialog(GameSettingDialog::create());
}

void GameBitmapTable::naptienCallback() {
    const auto dialog = NaptehcoaAlltolceDialog::create();
    dialog->setView(this);
    showDialog(dialog);
}

void GameBitmapTable::napteh(std::int8_t carrier, const std::string& code, const std::string& serial) {
    // A request goes out only when both texts are filled in; otherwise the call ends without a
    // message.
    if (!code.empty() && !serial.empty()) send<NaptehcoaCommand>(code, serial, carrier);
}

void GameBitmapTable::inviteCallBack() {
    // In a random room nothing is sent, which also holds when startCallback() ends up here for
    // lack of players.
    if (SessionManager::getInstance().roomType != RoomTypes::Random) send<GetWaitingPlayersCommand>();
}

void GameBitmapTable::inviteMenuCallback(std::int8_t list) {
    // Any value other than the waiting room asks for friends.
    if (InviteTab{list} == InviteTab::WaitingRoom)
        send<GetWaitingPlayersCommand>();
    else
        send<GetFriendsToInviteCommand>();
}

// The control bar between hands.

void GameBitmapTable::changeButtonState() {
    // Works from the game status and my own seat status, so both must be up to date before the
    // call. In any status other than Finished or Waiting the bar is left as it is.
    if (getGameStatus() == GameStatus::Finished) {
        createContinueButton(ButtonSlot::kInnerLeft);
        // The two numbers match the buttons just placed left and right of the centre: here one on
        // the left and none on the right.
        controlBar_->showBottomButton(1, 0);
        scheduleAutoContinue();
    } else if (getGameStatus() == GameStatus::Waiting) {
        // The bar is cleared first because a player who is already ready gets no button at all and
        // must not keep an old one.
        controlBar_->invisibleAllButton();
        if (getMyStatus() == SeatStatus::Owner)
            showOwnerButtons();
        else if (getMyStatus() != SeatStatus::Ready)
            createReadyButton();
    }
}

void GameBitmapTable::showOwnerButtons() {
    // The room type decides what the owner may change: stake and settings in a normal room, only
    // the stake in a solo room, nothing in a random one. The start button is there in all three.
    switch (SessionManager::getInstance().roomType) {
        case RoomTypes::Solo: return createSoloGameReadyButton();
        case RoomTypes::Random: return createRandomGameReadyButton();
        default: return createNormalGameReadyButton();
    }
}

void GameBitmapTable::createNormalGameReadyButton() {
    createSettingButton(ButtonSlot::kInnerRight);
    createSetMoneyButton(ButtonSlot::kOuterRight);
    // Matches the two right-hand slots filled above; a button added here needs this count raised
    // with it.
    controlBar_->showBottomButton(0, 2);
    createStartButton();
}

void GameBitmapTable::createSoloGameReadyButton() {
    createSetMoneyButton(ButtonSlot::kInnerRight);
    controlBar_->showBottomButton(0, 1);
    createStartButton();
}

void GameBitmapTable::createRandomGameReadyButton() {
    controlBar_->showBottomButton(0, 0);
    createStartButton();
}

void GameBitmapTable::createStartButton() {
    controlBar_->setCenterButton("Bắt đầu", [this] { startCallback(); });
    controlBar_->showCenterButton();
}

void GameBitmapTable::createReadyButton() {
    controlBar_->setCenterButton("Sẵn sàng", [this] { readyCallback(); });
    controlBar_->showCenterButton();
}

void GameBitmapTable::createSettingButton(ButtonSlot slot) {
    controlBar_->setBottomButton(slot, "Thiết lập", [this] { tableSettingCallback(); });
}

void GameBitmapTable::createSetMoneyButton(ButtonSlot slot) {
    controlBar_->setBottomButton(slot, "Tiền cược", [this] { betMoneyCallback(); });
}

void GameBitmapTable::createContinueButton(ButtonSlot slot) {
    controlBar_->setBottomButton(slot, "Tiếp tục", [this] { continueCallback(); });
}

void GameBitmapTable::startCallback() {
    // The checks run from my own money to the other players, and the first that fails decides the
    // answer. An owner who sits alone and counts as ready passes the second check with 1 of 1,
    // then fails the third and is led to inviting instead of dealing.
    if (!playerHasEnoughMoney()) return showToast(kNotEnoughMoney);
    if (!logic_->isAllPlayersInReady()) return showToast("Còn người chơi trong bàn chưa sẵn sàng");
    if (!logic_->isEnoughtPlayer()) return inviteCallBack();
    send<DealCardCommand>();
}

void GameBitmapTable::readyCallback() {
    if (!playerHasEnoughMoney()) return showToast(kNotEnoughMoney, 1, 4);
    // Only asks the server. The seat itself changes when the status event comes back to
    // onPlayerUpdateStatus().
    send<SetPlayerStatusCommand>(static_cast<std::int8_t>(SeatStatus::Ready));
}

void GameBitmapTable::continueCallback() {
    // The count-down is stopped first, so that it does not run on after the player has chosen to
    // continue.
    cancelAutoContinueTask();
    SessionManager::getInstance().continueGame();
}

// The owner's dialogs.

void GameBitmapTable::tableSettingCallback() {
    const int seatCount = getNumberOfSeats(SessionManager::getInstance().gameId);
    const auto dialog = TableSettingDialog::createWithDefaultSetting(seatCount, tableSetting_, password_);
    dialog->setView(this);
    showDialog(dialog);
}

void GameBitmapTable::settingTableCallBack(int setting, const std::string& password) {
    // Both values are stored before sending because sendTableSetup() reads them from the fields.
    // The stake goes along unchanged, as a setup always carries all three.
    tableSetting_ = setting;
    password_ = password;
    sendTableSetup(getTableBetMoney());
}

void GameBitmapTable::betMoneyCallback() {
    showDialog(createSetMoneyDialog());
}

Ref<Node> GameBitmapTable::createSetMoneyDialog() {
    const auto dialog = SetMoneyDialog::createWithDefaultMoney(getTableBetMoney(), betOptions_);
    dialog->setView(this);
    return dialog;
}

void GameBitmapTable::setMoneyCallBack(int amount) {
    // Logged before the check, so refused amounts are recorded too.
    FacebookLog::logEvent("betmoney", "money", IntegerToString(amount));
    if (amount <= 0) return showToast("Số tiền cược không hợp lệ!", 1, 4);
    // The new stake is not stored here; the table shows it once the server reports the change
    // through onUpdateBetMoney().
    sendTableSetup(amount);
}

void GameBitmapTable::sendTableSetup(int stake) {
    // The setting is narrowed to one byte, so it has to fit in a signed 8-bit number.
    SessionManager::getInstance().setupTable(stake, static_cast<std::int8_t>(tableSetting_), password_);
}

// The count-down to the next hand.

void GameBitmapTable::scheduleAutoContinue() {
    // Uses whatever wait was set last, so continueWait_ must be chosen before this call.
    autoContinue_->start(continueWait_);
}

void GameBitmapTable::cancelAutoContinueTask() {
    autoContinue_->cancel();
}

void GameBitmapTable::continueSoonIfSeated() {
    // Without a seat, or with a negative table position, there is no next hand to count down to.
    if (!getMe() || getMe()->getTablePosition() < 0) return;
    // Replaces a longer wait that updateContinueWaitTime() may have left.
    continueWait_ = kShortestContinueWait;
    scheduleAutoContinue();
}

void GameBitmapTable::updateContinueWaitTime() {
    // More players have more results to read.
    logic_->updateNumberOfReadyPlayer();
    // Read after the recount above, since the stored number can lag behind the seats.
    const int players = logic_->getNumberOfReadyPlayers();
    // Five ready players give 9, three give 7, and two or fewer give the shortest wait.
    continueWait_ = players > 3 ? 9 : players == 3 ? 7 : kShortestContinueWait;
}

}  // namespace pelvaro
