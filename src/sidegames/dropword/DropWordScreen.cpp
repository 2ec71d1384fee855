/*
 * Shows the falling-letters event under four tabs, three for its weeks and one for the log.
 * Choosing a tab puts up the busy sign and sends a request; the answer arrives in onCustomEvent,
 * is decoded in wire order and replaces the content node. The first request waits until the
 * transition has finished, so the screen opens with its header alone.
 */
#include "sidegames/dropword/DropWordScreen.h"

#include "core/net/requests/SideGameRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "sidegames/dropword/LogLayer.h"
#include "sidegames/dropword/WeekLayer.h"
#include "ui/Layout.h"
#include "ui/screen/HeaderBar.h"

namespace pelvaro {
namespace {

constexpr int kContentTag = 999;
constexpr int kScreenTag = 10;

}  // namespace

DropWordScreen::DropWordScreen() {
    setTag(kScreenTag);
    ui::backdrop(*this);
    initHeaderButton();
    FacebookLog::logEvent("switchscreen", "screenName", "sukien");
}

Ref<Scene> DropWordScreen::scene() {
    return make<DropWordScreen>();
}

void DropWordScreen::initHeaderButton() {
    header_ = add(make<TabHeader>(
        std::vector<std::string>{"Khởi động", "Tăng tốc", "Về đích", "Thống kê"}, [this] { backCallback(); },
        [this](int tab) { select(tab); }));
}

void DropWordScreen::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    switch (SessionManager::getInstance().dropWordWeek) {
        case 0: return week1Callback();
        case 1: return week2Callback();
        // Any value other than 0 and 1 ends up at the third week.
        default: return week3Callback();
    }
}

void DropWordScreen::select(int tab) {
    header_->selectTab(tab);
    // The header is set before this check, so touching the current tab again keeps it selected
    // without a second request.
    if (tab == selected_) return;
    selected_ = tab;
    if (tab == kLog) {
        showBusy();
        send<LatestDropWordCommand>();
    } else {
        // The tab's index doubles as the week number, counted from 0: "Tăng tốc" asks for week 1.
        getDataOfWeek(static_cast<std::int8_t>(tab));
    }
}

void DropWordScreen::getDataOfWeek(std::int8_t week) {
    showBusy();
    send<DropWordInHandCommand>(SessionManager::getInstance().getPlayer().name, week);
}

int DropWordScreen::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::LatestDropWord:
            closeBusy();
            processLog(in);
            break;
        case Event::DropWordInHand:
            // Closed before decoding, so that an answer without targets, which changes nothing on
            // the screen, still ends the wait.
            closeBusy();
            processDropWordInHand(in);
            break;
        default: break;
    }
    return 1;
}

void DropWordScreen::processDropWordInHand(BufferReader& in) {
    const int targetCount = in.readByte();
    if (targetCount <= 0) return;  // the old content stays
    const std::vector<std::string> targets = readList(in, targetCount, &BufferReader::readString);
    const int ownedCount = in.readByte();
    int dropCount = 0;
    std::vector<std::string> owned;
    // The next three reads are on the wire only when something is owned. With a count of 0 the
    // times follow at once, and reading further here would swallow them.
    if (ownedCount >= 1) {
        // The value is not used, but its 8 bytes must be passed to reach the drop count.
        in.readInt64();
        dropCount = in.readInt32();
        owned = readList(in, ownedCount, &BufferReader::readString);
    }
    std::int64_t start = 0, end = 0;
    // An answer that stops here leaves both times at 0.
    if (in.isReadable()) {
        start = in.readInt64();
        end = in.readInt64();
    }
    showContent(WeekLayer::create(targets, std::move(owned), dropCount, start, end));
}

void DropWordScreen::processLog(BufferReader& in) {
    const int count = in.readByte();
    showContent(LogLayer::create(readList(in, count, DropWordHistory::read)));
}

void DropWordScreen::showContent(Ref<Node> content) {
    // Week and log contents share one tag, so either replaces the other.
    removeChildByTag(kContentTag);
    addChild(std::move(content), 0, kContentTag);
}

void DropWordScreen::backCallback() {
    stopReceivingEvents();
    SwitchScene::switchBackToMainScreen(0);
}

}  // namespace pelvaro
