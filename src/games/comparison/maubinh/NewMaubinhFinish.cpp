/*
 * Plays the end of a hand from the server's finish message. onFinishGame locks the network thread,
 * stores the hands and amounts on the players and in finishMoney_, then picks a sequence of timed
 * steps: instant-win money, the row by row reveal, or showing the cards at once. Each sequence
 * goes on to updateGameStatusAfterFinishGame for the scoops and ends in showFinalResult, which
 * pays the cash and unlocks the thread.
 */
#include <algorithm>

#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "games/comparison/maubinh/NewMaubinhBitmapTable.h"

namespace pelvaro {
namespace {

// The size of the arrays in NewMaubinhFinishMoney; entries past it are read and dropped.
constexpr int kKeptEntries = 4;
/// Three rows of five ticks, from the back row down to 0.
constexpr int kRevealTicks = 14;
constexpr float kAutoWinMoneySeconds = 3;
// Counted from the finish like the delay above, so the rows start 2 seconds after the instant-win
// money.
constexpr float kAfterAutoWinSeconds = 5;
constexpr float kAllFouledSeconds = 2;
constexpr float kScoopSeconds = 3;
constexpr std::string_view kFinishTask = "finish";
constexpr std::string_view kFinishSteps[] = {"autoWinMoney", "reveal", "allFouled", "final", "finalResult"};

}  // namespace

void NewMaubinhBitmapTable::onFinishGame(BufferReader& in) {
    // Held across the timed steps until showFinalResult lets it go, so a new branch here has to
    // end there too.
    SessionManager::getInstance().lockNetworkThread();
    GameBitmapTable::onFinishGame();
    stopCountdown();
    // Comes first because the foul checks, the out-of-game marks and the choice of steps below use
    // the hands, kinds and listed_ that it fills.
    updatePlayerCardsWhenFinishGame(in);

    NewMaubinhBitmapPlayer* me = getMe();
    if (me) me->getCardView().showText(false);
    doneBadge_->setVisible(false);
    showBoard(false);
    if (me && amIReady() && !me->isDone()) onMyDiscard(true);
    hideItemWhenFinishGame();

    getGameLogic().onFinishGame();
    for (Seat seat = 0; seat < M4GameBitmapPlayer::kSeatCount; ++seat) {
        const auto* player = getPlayer(seat);
        getGameLogic().outOfGame.setOut(
            seat, !player || !player->isReady() || !listed_[static_cast<std::size_t>(seat)]);
    }
    getControlBar().invisibleAllButton();
    for (NewMaubinhBitmapPlayer* player : revealedSeats(true))
        if (player->getAutoWinKind() > 0) player->showAutoWin();
    const int withoutAutoWin = static_cast<int>(revealedSeats(false).size());
    const int fouled = getNumberOfBinhlung();
    finishTaskIndex_ = kRevealTicks;

    // False when each seat without an instant win has fouled, which includes having no such seat
    // (0 and 0). With 3 seats and 2 fouls the rows are still revealed.
    const bool reveal = withoutAutoWin != fouled;
    if (finishMoney_.autoWinCount > 0) {
        scheduleOnce(kFinishSteps[0], kAutoWinMoneySeconds, [this] { animateAutoWinMoney(); });
        // A lone seat without an instant win has nobody to compare rows with, so its cards are
        // shown at once instead.
        if (reveal && withoutAutoWin > 1) {
            schedule(kFinishTask, 1, kAfterAutoWinSeconds, [this] { finishTask(); });
        } else {
            scheduleOnce(kFinishSteps[2], kAfterAutoWinSeconds, [this] { showAllBinhlungCards(); });
            scheduleOnce(kFinishSteps[3], kAfterAutoWinSeconds + 1,
                         [this] { updateGameStatusAfterFinishGame(); });
        }
    } else if (reveal) {
        schedule(kFinishTask, 1, 0, [this] { finishTask(); });
    } else {
        showAllBinhlungCards();
        scheduleOnce(kFinishSteps[3], kAllFouledSeconds, [this] { updateGameStatusAfterFinishGame(); });
    }
}

void NewMaubinhBitmapTable::updatePlayerCardsWhenFinishGame(BufferReader& in) {
    finishMoney_ = {};
    listed_ = {};
    const auto readCount = [&in] { return std::max<int>(in.readByte(), 0); };
    finishMoney_.autoWinCount = readCount();
    // Runs over the count as sent, not the kept one, so that the reader stands at the next field
    // afterwards.
    for (int i = 0; i < finishMoney_.autoWinCount; ++i) {
        const int amount = in.readInt32();
        if (i < kKeptEntries) finishMoney_.autoWin[static_cast<std::size_t>(i)] = amount;
    }
    finishMoney_.scoopCount = readCount();
    for (int i = 0; i < finishMoney_.scoopCount; ++i) {
        const bool scooped = in.readByte() != 0;
        const int amount = in.readInt32();
        if (i >= kKeptEntries) continue;
        finishMoney_.scooped[static_cast<std::size_t>(i)] = scooped;
        finishMoney_.scoop[static_cast<std::size_t>(i)] = amount;
    }
    // Cut down after the reading, so that a seat below the count is also a valid index in the
    // later steps.
    finishMoney_.autoWinCount = std::min(finishMoney_.autoWinCount, kKeptEntries);
    finishMoney_.scoopCount = std::min(finishMoney_.scoopCount, kKeptEntries);

    while (in.isReadable()) {
        const Seat seat = in.readByte();
        const int kind = in.readByte();
        const MaubinhCardSuite hand(readCountedCards(in));
        const int result = in.readInt32();
        std::array<int, NewMaubinhBitmapPlayer::kRows> rows{};
        for (int& amount : rows) amount = in.readInt32();
        auto* player = getPlayer(seat);
        // Skipped after its whole entry is read, so the next entry starts in the right place.
        if (!player) continue;
        player->setHand(hand);
        player->resetBitmapCard();
        player->setAutoWinKind(kind);
        player->setResult(result);
        listed_[static_cast<std::size_t>(seat)] = hand.count() == MaubinhCardSuite::kHandSize;
        // Row amounts are kept on my own player under the other seat's number, where showRowMoney
        // looks them up.
        if (auto* me = getMe())
            for (int row = 0; row < NewMaubinhBitmapPlayer::kRows; ++row)
                me->setRowMoney(seat, row, rows[static_cast<std::size_t>(row)]);
    }
}

void NewMaubinhBitmapTable::hideItemWhenFinishGame() {
    doneBadge_->setVisible(false);
    for (NewMaubinhBitmapPlayer* player : playingSeats()) {
        if (player != getMe()) {
            player->getCardView().showInReplaceImage(false);
            player->getCardView().showDoneReplaceImage(false);
            player->setOpponentCardLayoutAndPositionWhenShowcard();
            player->getCardView().animateArrangeCard();
        }
    }
}

// Refreshes the foul mark of each seat before counting it. Instant winners are left out, as in the
// seat count it is compared with.
int NewMaubinhBitmapTable::getNumberOfBinhlung() {
    int fouled = 0;
    for (NewMaubinhBitmapPlayer* player : revealedSeats(false)) {
        player->checkBinhlung();
        if (player->isBinhlung()) ++fouled;
    }
    return fouled;
}

void NewMaubinhBitmapTable::animateAutoWinMoney() {
    for (NewMaubinhBitmapPlayer* player : revealedSeats(true)) {
        const auto seat = static_cast<std::size_t>(player->getSeat());
        if (player->getSeat() < finishMoney_.autoWinCount) player->animateMoney(finishMoney_.autoWin[seat]);
    }
}

// One tick of the reveal, counting 14 down to 0. Ticks 14, 9 and 4 show the heading and cards of
// rows 2, 1 and 0, and ticks 12, 7 and 2 show their money. The tick at -1 stops the schedule and
// goes on to the end of the hand.
void NewMaubinhBitmapTable::finishTask() {
    const int index = finishTaskIndex_;
    const int row = index / 5;
    if (index < 0) {
        unschedule(kFinishTask);
        for (NewMaubinhBitmapPlayer* player : revealedSeats(false)) player->removeItemWhenFinishGame();
        return updateGameStatusAfterFinishGame();
    }
    if (index % 5 == 4) {
        showHeading(row == 2 ? "chi1.png" : row == 1 ? "chi2.png" : "chi3.png");
        for (NewMaubinhBitmapPlayer* player : revealedSeats(false)) player->showResult(row);
    }
    if (index % 5 == 2) showRowMoney(row);
    --finishTaskIndex_;
    restartPingWatch();
}

void NewMaubinhBitmapTable::showRowMoney(int row) {
    NewMaubinhBitmapPlayer* me = getMe();
    const bool iPlay = me && !getGameLogic().outOfGame.isOut(me->getSeat());
    int sum = 0;
    for (NewMaubinhBitmapPlayer* player : revealedSeats(false)) {
        if (player == me) continue;
        const int won = me ? me->getRowMoney(player->getSeat(), row) : 0;
        player->animateMoney(negateMoney(won));
        if (iPlay) sum = addMoney(sum, won);
    }
    if (iPlay && me->getAutoWinKind() == 0) me->animateMoney(sum);
}

void NewMaubinhBitmapTable::showAllBinhlungCards() {
    const auto seats = revealedSeats(false);
    for (NewMaubinhBitmapPlayer* player : seats) {
        if (player != getMe())
            player->animateShowAllCards();
        else if (player->isBinhlung())
            player->getCardView().showBinhlungImage(true);
    }
    // Fouled seats owe each other nothing, which is shown as 0.
    if (seats.size() > 1)
        for (NewMaubinhBitmapPlayer* player : seats) player->animateMoney(0);
}

void NewMaubinhBitmapTable::showHeading(const std::string& picture) {
    heading_->setTexture(picture);
    heading_->setVisible(true);
}

void NewMaubinhBitmapTable::updateGameStatusAfterFinishGame() {
    showHeading("ketthuc.png");
    processSap3Chi();
    // The wait goes by the number of entries sent, even when none of them is a scoop.
    if (finishMoney_.scoopCount >= 1)
        scheduleOnce(kFinishSteps[4], kScoopSeconds, [this] { showFinalResult(); });
    else
        showFinalResult();
}

void NewMaubinhBitmapTable::processSap3Chi() {
    if (finishMoney_.scoopCount < 1) return;
    for (NewMaubinhBitmapPlayer* player : revealedSeats(true)) {
        const Seat seat = player->getSeat();
        if (seat >= finishMoney_.scoopCount) continue;
        const int amount = finishMoney_.scoop[static_cast<std::size_t>(seat)];
        if (finishMoney_.scooped[static_cast<std::size_t>(seat)])
            player->showSap3Chi(amount);
        else if (amount != 0)
            player->animateMoney(amount);
    }
}

void NewMaubinhBitmapTable::showFinalResult() {
    for (NewMaubinhBitmapPlayer* player : revealedSeats(true)) {
        const int result = player->getResult();
        player->showFinalResult(result);
        // The seat shows the full result, but a win is credited after the fee; a loss is taken
        // whole.
        player->increaseCash(result > 0 ? creditAfterFee(result) : result);
    }
    if (auto* me = getMe()) me->resetMaubinhCard();
    updateGameStatus(GameStatus::Finished);
    changeButtonState();
    SessionManager::getInstance().unlockNetworkThread();
}

}  // namespace pelvaro
