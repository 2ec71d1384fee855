#include <algorithm>
#include <array>
#include <iterator>

#include "games/comparison/maubinh/rules/MaubinhEvent.h"
#include "games/comparison/maubinh/rules/MaubinhMoneyLogic.h"
#include "standin/games/comparison/MaubinhDealer.h"

namespace pelvaro::standin {
namespace {

using Money = MaubinhMoneyLogic;
constexpr int kSeats = 4;
constexpr int kRows = MaubinhCardSuite::kRowCount;

/// The screens deal for 2 seconds and then count 60 down; they give up 10 seconds after 0.
constexpr double kDealSeconds = 2;
constexpr int kCountdown = 60;
/// Time for the automatic arrangement sent at 0 to arrive.
constexpr double kLastCallSeconds = 2;
/// The screens' reveal: 15 seconds of rows, and the results.
constexpr double kRevealSeconds = 18;
constexpr double kAutoWinSeconds = 5;

}  // namespace

/// Everything that the finish tells, by seat.
struct NewMaubinhDealer::Outcome {
    std::array<int, kSeats> kind{};
    std::array<int, kSeats> autoWin{};
    std::array<int, kSeats> result{};
    /// What the first seat won from the second on each row.
    std::array<std::array<std::array<int, kRows>, kSeats>, kSeats> rows{};
    bool anyAutoWin = false;
};

void NewMaubinhDealer::deal() {
    dealHands();
    dealtAt_ = table_.server().now();
    for (const auto& entry : hands_)
        if (table_.at(entry.first)->isComputer()) arrangeLater(entry.first, kDealSeconds);
    table_.after(kDealSeconds + kCountdown + kLastCallSeconds, [this] { finish(); });
}

int NewMaubinhDealer::secondsLeft() const {
    const auto elapsed = static_cast<double>(table_.server().now() - dealtAt_) / 1000 - kDealSeconds;
    return std::clamp(kCountdown - static_cast<int>(std::max(elapsed, 0.0)), 0, kCountdown);
}

bool NewMaubinhDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    if (request != Request::Discard && request != Request::AutoArrange) return false;
    const BaseCardSuite cards(readCards(in));
    if (!table_.isPlaying() || !hands_.contains(seat)) return true;
    if (request == Request::Discard && cards.empty()) {
        // "Xếp lại": the arrangement is open again.
        if (done_.erase(seat) > 0) table_.broadcast(Packet(MaubinhEvent::Discard).bytes(seat, 0));
        return true;
    }
    if (!isArrangementOf(seat, cards)) return true;
    // The automatic form only keeps the arrangement, in case the time runs out.
    if (request == Request::AutoArrange && done_.contains(seat)) return true;
    hands_[seat] = MaubinhCardSuite(cards.cards());
    arranged_.insert(seat);
    if (request == Request::Discard) accept(seat);
    return true;
}

void NewMaubinhDealer::accept(Seat seat) {
    done_.insert(seat);
    table_.broadcast(Packet(MaubinhEvent::Discard).bytes(seat, 1));
    if (everybodyDone()) table_.after(0, [this] { finish(); });
}

void NewMaubinhDealer::finish() {
    if (!table_.isPlaying()) return;
    for (auto& [seat, hand] : hands_)
        if (!arranged_.contains(seat)) hand = arrangeMaubinh(hand);

    Outcome outcome;
    const int bet = table_.stake();
    std::vector<MaubinhSeatHand> comparing;
    for (const auto& [seat, hand] : hands_) {
        outcome.kind[seat] = hand.getAutoWin();
        outcome.anyAutoWin |= outcome.kind[seat] != 0;
        if (outcome.kind[seat] == 0) comparing.push_back({seat, hand, hand.isBinhlung()});
    }
    // An instant winner collects from every other player; two instant winners do not pay each other. The
    // others compare their rows, two by two.
    std::vector<MaubinhPayment> payments;
    for (const auto& [winner, hand] : hands_) {
        if (outcome.kind[winner] == 0) continue;
        for (const MaubinhSeatHand& payer : comparing)
            payments.push_back({winner, payer.seat, Money::autoWinAmount(bet, outcome.kind[winner])});
    }
    const std::size_t autoWins = payments.size();
    std::array<std::size_t, kRows + 1> rowStarts{};
    for (int row = 0; row < kRows; ++row) {
        rowStarts[row] = payments.size();
        std::ranges::copy(Money::rowPayments(bet, comparing, row), std::back_inserter(payments));
    }
    rowStarts[kRows] = payments.size();

    // The house takes its part of each seat's net result, which is what the screens credit.
    std::map<Seat, int> cash;
    for (const auto& entry : hands_) cash[entry.first] = table_.cash(entry.first);
    const std::vector<int> paid = Money::settle(payments, cash, MaubinhFee::NetResult);
    for (std::size_t i = 0; i < payments.size(); ++i) {
        const auto [winner, loser, amount] = payments[i];
        outcome.result[winner] += paid[i];
        outcome.result[loser] -= paid[i];
        if (i < autoWins) {
            outcome.autoWin[winner] += paid[i];
            outcome.autoWin[loser] -= paid[i];
            continue;
        }
        const auto row = std::ranges::upper_bound(rowStarts, i) - rowStarts.begin() - 1;
        outcome.rows[winner][loser][row] += paid[i];
        outcome.rows[loser][winner][row] -= paid[i];
    }

    for (const Seat viewer : table_.seats()) sendFinish(viewer, outcome);
    for (const auto& entry : hands_) {
        const int result = outcome.result[entry.first];
        result > 0 ? table_.creditWin(entry.first, result) : table_.addCash(entry.first, result);
    }
    table_.finishHand(kRevealSeconds + (outcome.anyAutoWin ? kAutoWinSeconds : 0));
}

void NewMaubinhDealer::sendFinish(Seat viewer, const Outcome& outcome) {
    const bool plays = hands_.contains(viewer);
    Packet finish(MaubinhEvent::Finish);
    // The screens stage instant wins only when the message carries them.
    const int autoWins = outcome.anyAutoWin ? kSeats : 0;
    finish.byte(autoWins);
    for (Seat seat = 0; seat < autoWins; ++seat) finish.int32(outcome.autoWin[seat]);
    // No scoops: all three rows taken from a player pay what the rows pay, and no more.
    finish.byte(0);
    for (const auto& [seat, hand] : hands_) {
        finish.bytes(seat, outcome.kind[seat], hand.count()).cards(hand).int32(outcome.result[seat]);
        for (int row = 0; row < kRows; ++row) {
            // One who only watches sees what each player made of the row.
            int net = 0;
            for (Seat other = 0; other < kSeats; ++other) net += outcome.rows[seat][other][row];
            finish.int32(plays ? outcome.rows[viewer][seat][row] : -net);
        }
    }
    table_.send(viewer, finish);
}

void NewMaubinhDealer::onLeave(Seat seat) {
    if (!hands_.contains(seat)) return;
    const int others = othersThan(seat);
    const int fine = table_.leaveShare(seat, Money::newLeaveFine(table_.stake()), others);
    table_.broadcast(Packet(MaubinhEvent::LeftDuringGame).byte(seat).int32(fine));
    table_.payUpTo(seat, multiplyMoney(fine, others));
    hands_.erase(seat);
    done_.erase(seat);
    arranged_.erase(seat);
    for (const auto& entry : hands_) table_.creditWin(entry.first, fine);
    if (hands_.size() <= 1) return table_.finishHand();
    if (everybodyDone()) table_.after(0, [this] { finish(); });
}

void NewMaubinhDealer::writeSync(Seat viewer, Packet& out) const {
    out.byte(secondsLeft());
    if (hands_.contains(viewer)) {
        out.byte(hands_.at(viewer).count()).cards(hands_.at(viewer));
    } else {
        out.byte(0);
    }
    for (const auto& entry : hands_) out.bytes(entry.first, done_.contains(entry.first));
}

}  // namespace pelvaro::standin
