/*
 * Sets up the toast and the notice strip that the screens share and gives the default answers to
 * the back key, late replies, joined tables and sent letters. State that must outlast a screen
 * goes to `SessionManager`, and changes of screen go through `SwitchScene`.
 */
#include "ui/screen/BaseScene.h"

#include "core/net/requests/ShopRequests.h"
#include "core/platform/FacebookLog.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "core/session/model/ShoppingItem.h"
#include "engine/JavaBridge.h"
#include "ui/Ui.h"
#include "ui/screen/HeaderBar.h"
#include "ui/screen/InforScrollBoard.h"

namespace pelvaro {

BaseScene::BaseScene() {
    SessionManager::getInstance().noticeBoardHeight = ui::height();
    marquee_ = add(make<InforScrollBoard>());
    toast_ = add(BitmapToast::create()).at(ui::point(0.5f, 0.85f));
    setReadsUpright(true);
    setKeyEnabled(true);
}

void BaseScene::onEnterTransitionDidFinish() {
    SharedDataManager::sendTrackingScreen(screenName());
    JavaBridge::getInstance().sendMessage("hideAdMobDialog");
}

bool BaseScene::onBackKey() {
    backCallback();
    return true;
}

void BaseScene::onActionTimeout(int elapsedMs) {
    const auto settings = ServerSettings::current();
    SessionManager& session = SessionManager::getInstance();
    // The product is the time after which the screen gives up. With a `resendTime` of 5000 and a
    // `timeout` of 3, a call at 10000 ms reconnects and one at 15000 ms goes to the login screen.
    // The 64-bit factor keeps the multiplication from overflowing an int.
    if (elapsedMs < std::int64_t{settings->resendTime} * settings->timeout) {
        session.makeNewConnection();
        return;
    }
    FacebookLog::logEvent("disconnect");
    session.closeConnection();
    SwitchScene::switchBackToLoginScreen(SwitchScene::kConnectionLost);
}

void BaseScene::buyItem(const ShoppingItem& item) {
    send<BuyItemCommand>(item.index);
}

void BaseScene::navigateToGameTable() {
    SwitchScene::switchToGameTable();
}

void BaseScene::onJoinTableSuccess(std::int8_t gameId, std::int8_t roomId, std::int8_t tableId) {
    closeBusy();
    // The session is filled in before the change of screen, so that the table's screen can find
    // its ids there.
    SessionManager& session = SessionManager::getInstance();
    session.gameId = GameId{gameId};
    session.roomId = roomId;
    session.tableId = tableId;
    session.roomType = getRoomTypeById(roomId);
    navigateToGameTable();
}

void BaseScene::onJoinTableFailure(std::int8_t code) {
    closeBusy();
    showToast(getJoinTableStatusText(code));
}

void BaseScene::showAlertDialog(const std::string& text) {
    AlertQueue::of(*this).add(text, 0, nullptr);
}

void BaseScene::showToast(const std::string& text, int lines, float seconds) {
    toast_->setText(text, lines, seconds);
}

// One letter is tracked at a time: a further call replaces the composer and its callback.
void BaseScene::awaitMailAnswer(Node& composer, std::function<void(const std::string&)> refused) {
    mailComposer_ = &composer;
    mailRefused_ = std::move(refused);
}

void BaseScene::onMailAnswer(bool sent, const std::string& text) {
    closeBusy();
    Node* composer = mailComposer_.get();
    // A composer that still exists but has been taken off the screen counts as closed, and its
    // refusal is shown as a toast.
    const bool open = composer && composer->getParent();
    // Keeps the composer and the callback, so that the next attempt can be answered too.
    if (open && !sent) return mailRefused_(text);  // the letter waits there for another name
    showToast(text);
    if (open) composer->removeFromParent();
    mailComposer_.reset();
    mailRefused_ = {};
}

void BaseScene::showBusy() {
    BusyIndicator::getInstance().show(this);
}

void BaseScene::closeBusy() {
    BusyIndicator::getInstance().close();
}

HeaderBar& BaseScene::addHeader(const std::string& title) {
    // The call is virtual, so the button runs the override of the screen that has the header.
    return *add(make<HeaderBar>(title, [this] { backCallback(); }));
}

}  // namespace pelvaro
