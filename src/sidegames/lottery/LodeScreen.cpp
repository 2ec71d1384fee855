/*
 * Runs the betting screen, which shows either the list of bet types or the picker for one type.
 * Both take the same place among the children, marked by kContentTag, and showContent swaps them.
 * A choice in the list arrives through selectLodeType, and inType_ tells the back button whether
 * to return to the list or leave the screen. The popup menu opens and closes independently of
 * that.
 */
#include "sidegames/lottery/LodeScreen.h"

#include "core/net/requests/SideGameRequests.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SwitchScene.h"
#include "lobby/Questions.h"
#include "lobby/rooms/PopupMenuDialog.h"
#include "sidegames/lottery/LodePickers.h"
#include "sidegames/rules/LodeRules.h"
#include "ui/Layout.h"
#include "ui/kit/CMButton.h"
#include "ui/screen/HeaderBar.h"

namespace pelvaro {
namespace {

constexpr int kContentTag = 1;
constexpr char kRulesPage[] = "/guide/luatchoi/chonso.html";

}  // namespace

LodeScreen::LodeScreen() {
    ui::backdrop(*this);
    // The header must exist before the list is shown, because switching to the list sets its
    // title.
    initHeaderButton();
    switchToChooseLodeType();
    FacebookLog::logEvent("switchscreen", "screenName", "lode");
}

Ref<Scene> LodeScreen::scene() {
    return make<LodeScreen>();
}

void LodeScreen::initHeaderButton() {
    header_ = &addHeader("Chọn số");
    const float bar = HeaderBar::height();
    menuButton_ = add(make<HMQCommon::CMButton>("spin_down.png", "spin_up.png"))
                      .fitHeight(0.75f * bar)
                      .at(ui::width(15.0f / 16), ui::height() - bar / 2);
    menuButton_->setCallback([this] { menuCallback(); });
}

void LodeScreen::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    showBusy();
    send<GetMaxBetLodeMoneyCommand>();
}

void LodeScreen::showContent(Ref<Node> content) {
    // The old content goes first, so there is at most one child with this tag and the kept list
    // has no parent when it is added again.
    removeChildByTag(kContentTag);
    addChild(std::move(content), 0, kContentTag);
}

void LodeScreen::switchToChooseLodeType() {
    inType_ = false;
    header_->setTitle("Chọn số");
    // The list is built once and kept. The reference also keeps it alive when a tap inside it
    // leads to its own removal. Pickers are made anew each time, so their choices are lost on
    // going back.
    if (!typeList_) typeList_ = ChooseLodeTypeLayer::create(*this);
    showContent(typeList_);
}

void LodeScreen::selectLodeType(int type) {
    // kStatistics is 100, outside the range of bet types, so it has to be handled before the range
    // check.
    if (type == kStatistics) return SwitchScene::switchToThongkeLodeScreen();
    if (type < 0 || type >= lode::kTypes) return;
    inType_ = true;
    header_->setTitle(lode::getTypeName(type));
    if (lode::kBetTypes[type].picker == lode::PickerKind::Typed)
        showContent(SetNumberLayer::create(type));
    else
        showContent(ChooseNumberLayer::create(type));
}

void LodeScreen::backCallback() {
    if (inType_) return switchToChooseLodeType();
    stopReceivingEvents();
    SwitchScene::switchBackToMainScreen(0);
}

void LodeScreen::menuCallback() {
    // A second press closes the menu. The pointer is emptied before the closing starts, so another
    // press during it opens a new menu.
    if (popupMenu_) return std::exchange(popupMenu_, nullptr)->animateUnshow();
    menuButton_->setSelected(true);
    popupMenu_ = PopupMenuDialog::createWithURL(newsUrl(kRulesPage));
    popupMenu_->setView(this);
    popupMenu_->setCloseCallback([this](PopupMenuDialog& closed) {
        // A menu closed by the button is no longer in popupMenu_, and a newer one may have taken
        // its place. Comparing the pointers keeps the newer one, and the button then stays
        // selected.
        if (popupMenu_.get() == &closed) popupMenu_.reset();
        menuButton_->setSelected(popupMenu_ != nullptr);
    });
    popupMenu_->slideInto(*this);
}

void LodeScreen::logoutCallback() {
    lobby::askToLogOut(*this, *this);
}

void LodeScreen::okCallback(int code) {
    // Answers to other questions are ignored.
    if (code == lobby::kLogoutQuestion) lobby::logOut();
}

}  // namespace pelvaro
