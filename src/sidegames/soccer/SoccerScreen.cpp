/*
 * Runs the betting flow from tournaments to matches to odds, with a coupon that is kept while the
 * player moves between them. A server answer fills or builds a list and hands it to showContent(),
 * which sets state_, the title and the coupon's visibility together. Choices in the odds list and
 * removals in the coupon come in through selectKeo() and removeKeo(), which refresh the ratio and
 * then the possible win. The opened tournament and match are remembered in the session, where the
 * answers and the back key look them up. Steps that lose selections or spend money go through
 * ask() and end in okCallback().
 */
#include "sidegames/soccer/SoccerScreen.h"

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Request.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "sidegames/rules/SoccerRules.h"
#include "sidegames/soccer/GiaiDauLayer.h"
#include "sidegames/soccer/IMainSoccerView.h"
#include "sidegames/soccer/TranDauLayer.h"
#include "ui/Layout.h"
#include "ui/dialogs/ConfirmDialog.h"
#include "ui/kit/CMEditBox.h"
#include "ui/screen/BaseScene.h"
#include "ui/widgets/BitmapToast.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

constexpr int kContentTag = 99;
constexpr int kHeaderZ = 5;
constexpr int kToastZ = 20;
constexpr int kStakeLength = 20;
constexpr char kTournamentsTitle[] = "Danh sách giải đấu";
constexpr char kRulesPage[] = "/guide/luatchoi/bongda.html";
constexpr char kLiveScorePage[] = "/livescore/bongda.html";

SessionManager& session() {
    return SessionManager::getInstance();
}

}  // namespace

SoccerScreen::SoccerScreen(BaseScene& screen, Weak<IMainSoccerView> host)
    : screen_(screen), host_(std::move(host)), itemWidth_(ui::width() / 8), headerHeight_(ui::height() / 8) {
    ui::backdrop(*this);
    initHeaderButton();
    // Held for the life of this panel and filled when the tournaments arrive; showContent()
    // attaches it.
    tournaments_ = GiaiDauLayer::create(screen_);
    initCoupon();
    // Must follow both init methods, whose nodes it places and hides.
    setCuocVisible(false);
    FacebookLog::logEvent("switchscreen", "screenName", "soccer");
}

void SoccerScreen::initHeaderButton() {
    const float y = ui::height() - headerHeight_ / 2;
    const float h = headerHeight_;
    headerBg_ = ui::picture(*this, "header_bg.png").z(kHeaderZ - 1);
    title_ = ui::label(*this, kTournamentsTitle, 0.3f * h, Face::Bold).z(kHeaderZ);
    title_->setPositionY(y);

    const float backX = itemWidth_ / 2;
    ui::button(*this, "header_bg.png", {}, [this] { backCallback(); })
        .stretch(itemWidth_, h)
        .at(backX, y)
        .z(kHeaderZ);
    // As high as on every other screen's header.
    ui::picture(*this, "btn_back.png").fitHeight(h / 2).at(backX, y).z(kHeaderZ);

    // No x is set here: it depends on whether the coupon shows, so setCuocVisible() sets it.
    statisticsItem_ = ui::button(*this, "bongda_thongke.png", {}, [this] { thongkeCallback(); })
                          .fitHeight(0.6f * h)
                          .z(kHeaderZ);
    statisticsItem_->setPositionY(y);
    liveScoreItem_ = ui::button(*this, "bongda_livescore.png", {}, [this] { livescoreCallback(); })
                         .fitHeight(0.6f * h)
                         .at(backX + 1.5f * h, y)
                         .z(kHeaderZ);
    rulesItem_ = ui::button(*this, "bongda_luat.png", {}, [this] { ruleCallback(); })
                     .fitHeight(0.6f * h)
                     .at(ui::width(0.99f) - 2.2f * h, y)
                     .z(kHeaderZ);
}

void SoccerScreen::initCoupon() {
    coupon_ = add(CuocLayer::create(this)).at(0, 0);
    const float font = ui::height(0.04f);
    stakeBox_ = add(HMQCommon::CMEditBox::create({ui::width(0.3f), ui::height(0.08f)}, "editbox_bg.png", font,
                                                 "Tiền cược", colors::kGray, {}, colors::kBlack))
                    .at(ui::point(0.82f, 0.28f));
    stakeBox_->setMaxLength(kStakeLength);
    stakeBox_->setInputMode(EditBox::InputMode::Numeric);
    stakeBox_->setEditingEndedCallback([this] { setTienthang(); });
    stakeBox_->setChangedCallback([this] { setTienthang(); });

    ratioCaption_ = ui::label(*this, "Tỷ lệ chung: ", font).anchor(0, 0).at(ui::point(0.67f, 0.18f));
    ratioValue_ = ui::label(*this, FloatToString(0), font)
                      .anchor(0, 0)
                      .at(ratioCaption_->getBoundingBox().maxX(), ui::height(0.18f));
    winCaption_ = ui::label(*this, "Tiền thắng: ", font)
                      .color(colors::kYellow)
                      .anchor(0, 0)
                      .at(ui::point(0.67f, 0.12f));
    winValue_ = ui::label(*this, formatMoney(0), font)
                    .color(colors::kYellow)
                    .anchor(0, 0)
                    .at(winCaption_->getBoundingBox().maxX(), ui::height(0.12f));
    betButton_ = add(CommonButton::create("Đặt cược", [this] { betCallback(); })).at(ui::point(0.84f, 0.06f));

    toast_ = add(BitmapToast::create()).z(kToastZ);
    toast_->setPosition(stakeBox_->getPositionX(), ui::height(0.28f + 0.04f) + toast_->getHeight() / 2);
}

void SoccerScreen::setCuocVisible(bool visible) {
    const float h = headerHeight_;
    const float y = ui::height() - h / 2;
    // With the coupon shown the header is 66% wide and centred on 33%, so it reaches from the left
    // edge to 66%, and the statistics button moves inside it.
    place(headerBg_)
        .stretch(visible ? ui::width(0.66f) : ui::width(), h)
        .at(visible ? ui::width(0.33f) : ui::width(0.5f), y);
    title_->setPositionX(visible ? ui::width(0.28f) : ui::width(0.5f));
    statisticsItem_->setPositionX(visible ? ui::width(0.67f) - h : ui::width(0.99f) - h);
    liveScoreItem_->setVisible(!visible);
    rulesItem_->setVisible(!visible);
    for (Node* node :
         std::initializer_list<Node*>{coupon_.get(), stakeBox_.get(), ratioCaption_.get(), ratioValue_.get(),
                                      winCaption_.get(), winValue_.get(), betButton_.get()})
        node->setVisible(visible);
    if (!visible) toast_->unshow();
}

void SoccerScreen::showContent(Ref<Node> content, State state, const std::string& title) {
    // The old list loses its parent here. tournaments_ survives through the member reference,
    // while a list of matches or odds is built anew for each answer.
    removeChildByTag(kContentTag);
    addChild(std::move(content), 0, kContentTag);
    state_ = state;
    title_->setString(title);
    // The scale goes back to 1 first, or a title shrunk for a long name would stay small for a
    // short one.
    place(title_).scale(1).maxWidth(ui::width(0.5f));
    setCuocVisible(state == kMatches || state == kOdds);
}

void SoccerScreen::showTournaments() {
    // -1 marks that no tournament is open, so the back key leads from a featured match's odds
    // straight to this list.
    session().soccerTournamentId = -1;
    showContent(tournaments_, kTournaments, kTournamentsTitle);
    tournaments_->startTimer();
}

void SoccerScreen::getAllGiaidaus(BufferReader& in) {
    auto reply = soccerwire::readTournaments(in, ServerSettings::current()->linkBongdaLogo);
    session().soccerServerTime = reply.serverTime;
    tournaments_->initGiaiDau(std::move(reply.tournaments));
    tournaments_->initTranDau(std::move(reply.featured));
    showTournaments();
}

void SoccerScreen::getAllTranDaus(BufferReader& in) {
    auto reply = soccerwire::readMatches(in);
    // Set before initTranDau(), which works out the first countdowns from it.
    session().soccerServerTime = reply.serverTime;
    auto matches = TranDauLayer::create(screen_, false);
    matches->initTranDau(std::move(reply.matches));
    showContent(matches, kMatches, session().soccerTournamentName);
    matches->startTimer();
}

void SoccerScreen::getAllKeos(BufferReader& in) {
    auto odds = KeoLayer::create(*this);
    odds->initKeo(soccerwire::readOdds(in));
    // Opening a match again marks the odd that the coupon already holds for it.
    odds->setSelectedKeoId(coupon_->findKeoId(session().soccerMatchId));
    showContent(odds, kOdds, session().soccerMatchTitle);
}

void SoccerScreen::getBettingResult(BufferReader& in) {
    const soccerwire::BetResult result = soccerwire::readBetResult(in);
    switch (result.outcome) {
        case soccerwire::BetResult::kAccepted:
            // The amount comes from the answer and not from the stake box, whose text may have
            // changed since the bet was sent.
            session().getPlayer().increaseMoney(-result.stake);
            screen_.updateMoneyUI();
            coupon_->removeAllKeo();
            return showToast("Bạn đã đặt cược thành công");
        case soccerwire::BetResult::kRefused: return showToast(result.message);
        default: return;  // an outcome that says nothing changes nothing
    }
}

void SoccerScreen::backCallback() {
    switch (state_) {
        case kTournaments:
            // Selections outlast the moves between lists but not the screen, so leaving asks first
            // unless the coupon is empty.
            if (coupon_->getNumberOfKeo() == 0) {
                if (host_) host_->backCallback(this);
                return;
            }
            return ask("Bạn sẽ mất hết kèo đã chọn. Bạn có thực sự muốn thoát ?", kLeaveQuestion);
        case kMatches: return showTournaments();
        case kOdds:
            // Odds of a featured match go back to the tournaments, which are still held. Otherwise
            // the tournament's matches are requested again, and state_ stays kOdds until they
            // arrive.
            if (session().soccerTournamentId < 0) return showTournaments();
            screen_.showBusy();
            return session().getBetFootball(SoccerAction::Matches, session().soccerTournamentId);
        default: SwitchScene::switchBackToMainScreen(0);
    }
}

void SoccerScreen::selectKeo(int keoId, float ratio, bool selected) {
    // A refused odd must be unmarked in the odds list too, or the list would show a choice the
    // coupon does not hold.
    if (selected && !coupon_->addKeo(session().soccerMatchTitle, session().soccerMatchId, keoId, ratio)) {
        if (auto* odds = getChildByTag<KeoLayer>(kContentTag)) odds->removeSelectedKeo();
        showToast("Bạn chỉ được chọn tối đa " + std::to_string(CuocLayer::kMaxRows) + " kèo.");
    }
    if (!selected) coupon_->onlyRemoveKeo(session().soccerMatchId, keoId);
    setTylechung(coupon_->getTylechung());
}

void SoccerScreen::removeKeo(int matchId, int) {
    // The odds on screen belong to one match, so removing another match's selection must leave
    // their mark alone.
    if (state_ == kOdds && matchId == session().soccerMatchId)
        if (auto* odds = getChildByTag<KeoLayer>(kContentTag)) odds->removeSelectedKeo();
    setTylechung(coupon_->getTylechung());
}

void SoccerScreen::setTylechung(float ratio) {
    // The win is worked out from the same value that the label shows, so tylechung_ must be set
    // before setTienthang() reads it.
    tylechung_ = soccer::shownTylechung(ratio);
    ratioValue_->setString(FloatToString(tylechung_));
    setTienthang();
}

void SoccerScreen::setTienthang() {
    const std::optional<std::int64_t> win = soccer::possibleWin(stakeBox_->getText(), tylechung_);
    winValue_->setString(win ? formatMoney(*win) : "");
    // A long amount is made smaller rather than run off the slip.
    const float room = ui::width(0.99f) - winValue_->getPositionX();
    const float width = winValue_->getContentSize().width;
    // Room 300 and width 400 give 0.75. Text that fits goes back to 1, which undoes an earlier
    // shrink.
    winValue_->setScale(width > room ? room / width : 1);
}

void SoccerScreen::showToast(const std::string& text) {
    toast_->setText(text, 1, 3);
    // Over the stake box, but never past the edge of the screen.
    const float margin = ui::width(0.01f);
    // On a screen 1000 wide, a toast 400 wide may be centred at 1000 - 10 - 200 = 790 at most, so
    // it moves left of the box's 820; one 300 wide stays at 820.
    toast_->setPositionX(std::min(stakeBox_->getPositionX(), ui::width() - margin - toast_->getWidth() / 2));
}

void SoccerScreen::ask(const std::string& text, Question tag) {
    auto dialog = ConfirmDialog::createWithText(text);
    // The tag tells okCallback() which question was answered.
    dialog->setView(this, tag);
    screen_.addChild(dialog, zorder::kDialog);
}

void SoccerScreen::betCallback() {
    stakeBox_->unfocus();
    setTienthang();
    const soccer::StakeCheck check =
        soccer::checkStake(coupon_->getNumberOfKeo(), stakeBox_->getText(), session().getPlayer().money);
    if (!check.refusal.empty()) return showToast(check.refusal);
    ask("Bạn có chắc chắn muốn đặt cược không?", kBetQuestion);
}

void SoccerScreen::livescoreCallback() {
    // With an empty coupon there is nothing to lose, so the page opens without a question.
    if (coupon_->getNumberOfKeo() == 0) return SwitchScene::switchToWebView(newsUrl(kLiveScorePage));
    ask("Bạn sẽ mất hết kèo đã chọn. Bạn có thực sự muốn sang màn hình kết quả ?", kLiveScoreQuestion);
}

void SoccerScreen::ruleCallback() {
    if (coupon_->getNumberOfKeo() == 0) return SwitchScene::switchToWebView(newsUrl(kRulesPage));
    ask("Bạn sẽ mất hết kèo đã chọn. Bạn có thực sự muốn sang màn hình luật chơi ?", kRulesQuestion);
}

void SoccerScreen::thongkeCallback() {
    if (host_) host_->statisticCallback();
}

void SoccerScreen::okCallback(int tag) {
    switch (tag) {
        case kLeaveQuestion: return SwitchScene::switchBackToMainScreen(0);
        case kLiveScoreQuestion: return SwitchScene::switchToWebView(newsUrl(kLiveScorePage));
        case kRulesQuestion: return SwitchScene::switchToWebView(newsUrl(kRulesPage));
        // kBetQuestion lands here, and so would a new Question without a case of its own, which
        // would then bet.
        default: {
            // Read again from the box, since the question passes on nothing but its tag.
            const auto stake = soccer::parseStake(stakeBox_->getText()).value_or(0);
            screen_.showBusy();
            // Capped before the cast: 3000000000 is passed on as 2147483647 instead of wrapping to
            // a negative stake.
            coupon_->betCuoc(static_cast<std::int32_t>(std::min<std::int64_t>(stake, INT32_MAX)));
        }
    }
}

}  // namespace pelvaro
