/*
 * Runs the arranging phase of a Mậu binh table, from the deal until the finish takes over. Events
 * come in through onCustomEvent and dispatch; a deal or a table sync lays out the cards and ends
 * in showCardPlay, which starts the countdown task. Each tick then shows the count, keeps the
 * other seats looking busy and watches my rows, sending them after a pause or at zero. My
 * arrangement counts as done only when onDiscard reads the answer for my seat, not when it is
 * sent. The tick and the handlers share countdown_, snapshot_, lastChangeCountdown_ and sent_.
 */
#include "games/comparison/maubinh/NewMaubinhBitmapTable.h"

#include <algorithm>

#include "core/net/requests/MoveRequests.h"
#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "engine/Random.h"
#include "table/widgets/GameBitmapNumber.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

// Both the start of a fresh deal and the upper bound for the count that a sync reads.
constexpr int kCountdownSeconds = 60;
/// After 0, how long to wait for the finish before giving the table up.
constexpr int kFinishPatience = 10;
/// An unchanged arrangement is sent after so many ticks.
constexpr int kPauseTicks = 5;
constexpr int kCountTag = 58493;
constexpr int kOverlayZ = 100;
constexpr float kDealSeconds = 2;
constexpr float kSyncSettleSeconds = 1;
constexpr std::string_view kCountdownTask = "countdown";
constexpr std::string_view kShowCardPlay = "showCardPlay";
constexpr std::string_view kAfterSync = "afterSync";

// The picture becomes a child of the table at once but starts hidden, so later code only switches
// its visibility.
Ref<Sprite> overlay(Node& table, const std::string& file, float height, Vec2 point, int z) {
    return table.add(Sprite::create(file)).fitHeight(height).at(point).z(z).hidden();
}

}  // namespace

void NewMaubinhBitmapTable::init() {
    M4GameBitmapTable::init();
    xepbaiBackground_ = overlay(*this, "xepbai_bg.png", ui::height(0.52f), ui::point(0.5f, 0.3f), 0);
    // In a narrow window the board is made narrower, so that the side seats' cards stay off its frame.
    const float room = ui::width() - 2 * ui::height(0.25f);
    // Only the horizontal scale shrinks, so the height stays. In a window 800 by 600 the room is
    // 800 - 2 * 150 = 500, and a board 600 wide gets 500 / 600 of its x scale.
    if (const float wide = xepbaiBackground_->getScaledSize().width; wide > room)
        xepbaiBackground_->setScaleX(xepbaiBackground_->getScaleX() * room / wide);
    countdownText_ = overlay(*this, "countdown_text.png", ui::height(0.05f), ui::point(0.5f, 0.65f), 0);
    // Over my front row, left of the table's name.
    doneBadge_ = overlay(*this, "xepxong.png", ui::height(0.06f),
                         {ui::width(0.5f) - ui::height(0.08f), ui::height(0.45f)}, kOverlayZ);
    heading_ = overlay(*this, "ketthuc.png", ui::height(0.16f), ui::point(0.5f, 0.55f), kOverlayZ);
}

// Anything but 1 from the base ends the handling here. A false from dispatch, which only a deal
// can give, asks for the whole table state instead of playing on with a bad hand.
int NewMaubinhBitmapTable::onCustomEvent(const QZEvent& event) {
    if (GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    if (!dispatch(MaubinhEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool NewMaubinhBitmapTable::dispatch(MaubinhEvent type, BufferReader& in) {
    switch (type) {
        case MaubinhEvent::Deal: return onDealCard(in);
        case MaubinhEvent::Finish: onFinishGame(in); break;
        case MaubinhEvent::Discard: onDiscard(in); break;
        case MaubinhEvent::LeftDuringGame: onLeaveWhenGameInProgress(in); break;
        case MaubinhEvent::AutoWin: break;
    }
    return true;
}

// Seats that are out of the game are skipped. Without withAutoWinners, only those whose auto-win
// kind is 0 remain.
std::vector<NewMaubinhBitmapPlayer*> NewMaubinhBitmapTable::revealedSeats(bool withAutoWinners) const {
    std::vector<NewMaubinhBitmapPlayer*> seats;
    for (NewMaubinhBitmapPlayer* player : getGameLogic().getPlayers())
        if (!getGameLogic().outOfGame.isOut(player->getSeat()) &&
            (withAutoWinners || player->getAutoWinKind() == 0))
            seats.push_back(player);
    return seats;
}

// The deal.

bool NewMaubinhBitmapTable::onDealCard(BufferReader& in) {
    // The hand is checked before anything on the table changes, so a wrong count or an invalid
    // card leaves the state as it was for the sync that follows.
    const MaubinhCardSuite hand(readCards(in));
    if (hand.count() != MaubinhCardSuite::kHandSize || !std::ranges::all_of(hand, &Card::isValid))
        return false;
    // When the base turns the deal down, the event still counts as handled, so no sync is
    // requested.
    if (!GameBitmapTable::onDealCard()) return true;
    sent_ = false;
    for (NewMaubinhBitmapPlayer* player : playingSeats()) player->setAvatarWhenDealCard();
    getGameLogic().onDealCard();
    // The card views are filled here, so this must come before animateDealCard, which needs cards
    // to move.
    setupCardForPlayers(hand);
    for (NewMaubinhBitmapPlayer* player : playingSeats()) player->getCardView().animateDealCard();
    getControlBar().invisibleAllButton();
    // Set before showCardPlay starts the ticks, because showCardPlay itself never sets the count;
    // a sync brings its own.
    countdown_ = kCountdownSeconds;
    scheduleOnce(kShowCardPlay, kDealSeconds, [this] { showCardPlay(); });
    return true;
}

void NewMaubinhBitmapTable::setupCardForPlayers(const MaubinhCardSuite& hand) {
    for (NewMaubinhBitmapPlayer* player : playingSeats()) {
        if (player != getMe()) {
            player->setFacedownCardSuite();
        } else if (amIReady()) {
            player->setNormalAndBitmapHandCardSuite(hand);
            player->getCardView().showText(true);
        }
    }
}

void NewMaubinhBitmapTable::showCardPlay() {
    if (getMe() && amIReady()) setReplaceCardLayout();
    // An empty snapshot makes the first tick see my hand as changed, so the pause is measured from
    // that tick and not from an earlier hand.
    snapshot_ = MaubinhCardSuite();
    schedule(kCountdownTask, 1, 0, [this] { countDownTimerTask(); });
    changeButtonState();
}

void NewMaubinhBitmapTable::setReplaceCardLayout() {
    NewMaubinhBitmapPlayer* me = getMe();
    me->setAvatarWhenReplaceCard();
    doneBadge_->setVisible(false);
    showBoard(true);
    // Size, steps and centre are set before animateArrangeCard, which lays the rows out by them.
    me->setMyCardLayoutAndPositionWhenReplaceCard();
    // Cards taken back for rearranging may already be face up, and reversing those would hide
    // them.
    for (const auto& card : me->getCardView())
        if (card->getFaceState() == FaceState::Down) card->animateReverseFace();
    me->getCardView().showText(true);
    me->getCardView().animateArrangeCard();
    me->allowControlHandCards();
}

void NewMaubinhBitmapTable::showBoard(bool shown) {
    if (xepbaiBackground_->isVisible() == shown) return;
    xepbaiBackground_->setVisible(shown);
    // My rows are laid where the table's name stands, on the board that hides it.
    setGameIconCovered(shown);
}

// The count is shown before it is lowered, so 0 gets a tick of its own, where an unsent hand goes
// out unless it is fouled. Ten more ticks follow without display; the last takes the count from
// -10 to -11, below -kFinishPatience, and leaves the table.
void NewMaubinhBitmapTable::countDownTimerTask() {
    if (countdown_ >= 0) {
        showCount();
        moveRandomTask();
        updateLastChangeCardSuite();
    }
    const int before = countdown_--;
    if (before == 0 && !sent_ && amIReady() && !snapshot_.isBinhlung()) autoDiscard();
    if (countdown_ < -kFinishPatience) {
        stopCountdown();
        SwitchScene::switchBackToLoginScreen(SwitchScene::kConnectionLost);
    }
}

void NewMaubinhBitmapTable::showCount() {
    countdownText_->setVisible(true);
    removeChildByTag(kCountTag);
    add(GameBitmapNumber::create(countdown_, 2, ui::height(0.04f), false))
        .at(ui::width(0.5f) + ui::height(0.32f), ui::height(0.66f))
        .tag(kCountTag);
}

// Leaves countdown_ as it is; whoever starts the task again sets it first.
void NewMaubinhBitmapTable::stopCountdown() {
    unschedule(kCountdownTask);
    // What a deal or a sync set going must not outlive the countdown that it was to start.
    unschedule(kShowCardPlay);
    unschedule(kAfterSync);
    countdownText_->setVisible(false);
    removeChildByTag(kCountTag);
}

void NewMaubinhBitmapTable::updateLastChangeCardSuite() {
    if (!getMe()) return;
    const MaubinhCardSuite shown = getMe()->getCardView().getHand();
    if (shown == snapshot_) {
        // A change seen at 50 is sent at 45, since 50 == 45 + 5. Equality, not "at least", makes
        // it one send per pause. A change seen at 3 would be due at -2, when this no longer runs,
        // so the send at zero covers it.
        if (lastChangeCountdown_ == countdown_ + kPauseTicks && !snapshot_.isBinhlung()) autoDiscard();
        return;
    }
    snapshot_ = shown;
    lastChangeCountdown_ = countdown_;
}

// The moves are for show only and touch just the card views. The two pictures follow isDone on
// each tick, which is why onDiscard needs to set no more than the flag for another seat.
void NewMaubinhBitmapTable::moveRandomTask() {
    for (NewMaubinhBitmapPlayer* player : playingSeats()) {
        if (player == getMe()) continue;
        if (!player->isDone() && chance::between(0, 4) == 0) player->moveRandomCard();
        player->getCardView().showInReplaceImage(!player->isDone());
        player->getCardView().showDoneReplaceImage(player->isDone());
    }
}

void NewMaubinhBitmapTable::xepXong() {
    // The instant win is tested first, so such a hand goes out without the question even if its
    // rows also count as fouled.
    if (getMe() && (getMe()->isMaubinh() || !isBinhlung())) return discard();
    askConfirmation("Bạn bị binh lủng. Bạn chắc chắn muốn dừng xếp?", kFoulConfirmTag, QuestionOf::Turn);
}

bool NewMaubinhBitmapTable::isBinhlung() const {
    return getMe() && getMe()->getCardView().getHand().isBinhlung();
}

// A confirmed foul is sent after all; other tags are left to the base.
void NewMaubinhBitmapTable::okCallback(int tag) {
    GameBitmapTable::okCallback(tag);
    if (tag == kFoulConfirmTag) discard();
}

// Nothing changes on the table here: the board and the button wait for onDiscard.
void NewMaubinhBitmapTable::discard() {
    if (getMe() && amIReady()) SessionManager::getInstance().discard(getMe()->getCardView().getCardSuite());
}

void NewMaubinhBitmapTable::autoDiscard() {
    if (getMe() && amIReady()) send<DiscardCommand>(getMe()->getCardView().getCardSuite(), true);
}

// An empty suite stands for taking the arrangement back. The board returns once onDiscard reads a
// done byte other than 1.
void NewMaubinhBitmapTable::rearrangeCard() {
    SessionManager::getInstance().discard(BaseCardSuite());
}

void NewMaubinhBitmapTable::onDiscard(BufferReader& in) {
    auto* player = getPlayer(in.readByte());
    const bool done = in.readByte() == 1;
    if (!player || !isArranging()) return;
    if (player != getMe()) return player->onDiscard(done);
    onMyDiscard(done);
    sent_ = true;
}

void NewMaubinhBitmapTable::onMyDiscard(bool done) {
    NewMaubinhBitmapPlayer* me = getMe();
    if (!me || !amIReady()) return;
    doneBadge_->setVisible(done);
    showBoard(!done);
    // myDiscardSuccess raises the seat's done flag and onRearrangeCard lowers it. Both come before
    // changeButtonState, which picks the button by that flag.
    if (done) {
        me->setAvatarAfterReplaceCard();
        me->myDiscardSuccess();
    } else {
        me->onRearrangeCard();
        setReplaceCardLayout();
    }
    changeButtonState();
}

void NewMaubinhBitmapTable::onLeaveWhenGameInProgress(BufferReader& in) {
    const Seat seat = in.readByte();
    const int amount = in.readInt32();
    auto* leaver = getPlayer(seat);
    if (!leaver || !leaver->isReady() || getGameLogic().notInGameProgress()) return;
    // The money is updated before the loop, whose alerts read each seat's resulting change.
    getGameLogic().updatePlayersMoneyAfterLeaveInGameProgress(seat, amount);
    int others = 0;
    for (NewMaubinhBitmapPlayer* player : playingSeats()) {
        if (player == leaver) {
            player->showAlertMoney("Phạt\n" + formatAlertMoney(player->getCurrentChangeCash()));
        } else {
            player->showAlertMoney(formatAlertMoney(player->getCurrentChangeCash()));
            ++others;
        }
    }
    // With three seats playing, two others remain and the game goes on; with two, a single one is
    // left, so the hand ends here.
    if (others != 1) return;
    stopCountdown();
    updateGameStatus(GameStatus::Finished);
    changeButtonState();
}

void NewMaubinhBitmapTable::backCallback() {
    // A seat that is not ready may leave during a game; a ready one is told to wait.
    if (getGameLogic().notInGameProgress() || !amIReady()) return GameBitmapTable::backCallback();
    getToast().setText("Xin đợi ván bài kết thúc để thoát", 1, 3);
}

// The sync.

void NewMaubinhBitmapTable::onTableSyn(BufferReader& in) {
    // The base reads its share of the buffer first; the count, my cards and the pairs of seat and
    // done byte follow in that order.
    GameBitmapTable::onTableSyn(in);
    sent_ = false;
    doneBadge_->setVisible(false);
    showBoard(false);
    stopCountdown();
    if (!getGameLogic().notInGameProgress()) {
        countdown_ = std::clamp<int>(in.readByte(), 0, kCountdownSeconds);
        std::vector<Card> cards = readCountedCards(in);
        // Unlike a deal, a sync drops invalid cards and carries on with the rest.
        std::erase_if(cards, [](const Card& card) { return !card.isValid(); });
        while (in.isReadable()) {
            // Both bytes are read before the seat is checked, so an unknown seat does not shift
            // the pairs after it.
            auto* player = getPlayer(in.readByte());
            const bool done = in.readByte() == 1;
            if (!player) continue;
            player->onDiscard(done);
            if (player == getMe() && done) sent_ = true;
        }
        setupCardForPlayers(MaubinhCardSuite(std::move(cards)));
        for (NewMaubinhBitmapPlayer* player : playingSeats()) {
            player->setAvatarWhenDealCard();
            // My own rows are left to showCardPlay, which lays them out for arranging.
            if (player != getMe()) player->getCardView().animateArrangeCard();
        }
        showCardPlay();
        scheduleOnce(kAfterSync, kSyncSettleSeconds, [this] { processAfterTableSyn(); });
    }
    changeButtonState();
}

void NewMaubinhBitmapTable::processAfterTableSyn() {
    for (NewMaubinhBitmapPlayer* player : playingSeats()) {
        if (!player->isDone()) continue;
        if (player == getMe()) {
            onMyDiscard(true);
            sent_ = true;
        }
    }
}

void NewMaubinhBitmapTable::onContinueGame() {
    stopCountdown();
    GameBitmapTable::onContinueGame();
    if (auto* me = getMe()) me->getCardView().showText(false);
    heading_->setVisible(false);
    doneBadge_->setVisible(false);
    showBoard(false);
    // The deal and the arranging move the seats, mine even off the window, so each is given its
    // own table position again.
    for (NewMaubinhBitmapPlayer* player : getGameLogic().getPlayers())
        player->setTablePosition(player->getTablePosition());
    cancelAllPlayerFrame();
}

void NewMaubinhBitmapTable::changeButtonState() {
    GameBitmapTable::changeButtonState();
    if (!isArranging()) return;
    // While showCardPlay is still pending the cards are being dealt, so there is nothing to
    // confirm yet.
    if (!getMe() || !amIReady() || isScheduled(kShowCardPlay)) return getControlBar().invisibleAllButton();
    if (getMe()->isDone()) {
        getControlBar().setBottomButton(ButtonSlot::kInnerLeft, "Xếp lại", [this] { rearrangeCard(); });
    } else {
        getControlBar().setBottomButton(ButtonSlot::kInnerLeft, "Xếp xong", [this] { xepXong(); });
    }
    getControlBar().showBottomButton(1, 0);
}

}  // namespace pelvaro
