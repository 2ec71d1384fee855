/*
 * Switches between the match browser and the statistics, and passes the server's answers to them.
 * Both panels are built in the constructor and stay held by the screen, so a hidden one keeps its
 * state and can still take an answer. Requests raise the busy sign, and a soccer event takes it
 * down before its sub-type picks the reader. The back key goes to the shown panel, and the browser
 * reports through backCallback(Node*) when it has nothing left to go back to.
 */
#include "sidegames/soccer/MainSoccerScreen.h"

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/net/wire/Request.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "sidegames/soccer/FootballStatisticScreen.h"
#include "sidegames/soccer/SoccerScreen.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kPanelTag = 99;
constexpr int kSceneTag = 18;

}  // namespace

MainSoccerScreen::MainSoccerScreen() {
    setTag(kSceneTag);
    ui::backdrop(*this);
    browser_ = make<SoccerScreen>(*this, this);
    // Built now, it asks for the latest bets before the browser asks for anything.
    statistics_ = make<FootballStatisticScreen>(*this, this);
    show(browser_);
    FacebookLog::logEvent("switchscreen", "screenName", "soccer");
}

Ref<Scene> MainSoccerScreen::scene() {
    return make<MainSoccerScreen>();
}

void MainSoccerScreen::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    showBusy();
    SessionManager::getInstance().getBetFootball(SoccerAction::Tournaments);
}

void MainSoccerScreen::show(Ref<Node> panel) {
    // Taking a panel out does not destroy it, since browser_ and statistics_ hold references. Both
    // go under one tag, so showing one removes the other.
    removeChildByTag(kPanelTag);
    addChild(std::move(panel), 0, kPanelTag);
}

int MainSoccerScreen::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    if (Event{event.getType()} != Event::Soccer) return 1;
    closeBusy();
    BufferReader in(event);
    // The sub-type must be read first, as the panels' readers start at the field after it.
    switch (in.readAs<SoccerAction>()) {
        case SoccerAction::Tournaments: browser_->getAllGiaidaus(in); break;
        case SoccerAction::Matches: browser_->getAllTranDaus(in); break;
        case SoccerAction::Odds: browser_->getAllKeos(in); break;
        case SoccerAction::Bet: browser_->getBettingResult(in); break;
        case SoccerAction::TicketDetails: statistics_->getCuocEvent(in); break;
        case SoccerAction::MyTickets:
        case SoccerAction::LatestTickets:
        case SoccerAction::TopTickets: statistics_->getTickets(in); break;
        default: break;
    }
    return 1;
}

void MainSoccerScreen::backCallback() {
    if (getChildByTag(kPanelTag) == statistics_.get()) return statistics_->backCallback();
    browser_->backCallback();
}

void MainSoccerScreen::backCallback(Node* sender) {
    // The browser's back leaves the screen; another sender brings the browser back.
    if (sender == browser_.get()) {
        stopReceivingEvents();
        return SwitchScene::switchBackToMainScreen(0);
    }
    show(browser_);
}

void MainSoccerScreen::statisticCallback() {
    show(statistics_);
    statistics_->refresh();
}

}  // namespace pelvaro
