#include "standin/games/comparison/MaubinhDealer.h"

#include <algorithm>
#include <iterator>

#include "games/comparison/maubinh/rules/MaubinhEvent.h"
#include "games/comparison/maubinh/rules/MaubinhMoneyLogic.h"

namespace pelvaro::standin {
namespace {

using Money = MaubinhMoneyLogic;

/// A person's arrangement is taken as it lies when the 60 seconds of the screen's clock are over.
constexpr double kArrangeSeconds = 60;
/// A computer player looks its cards over and tries a row or two, so it is done somewhere in most of the
/// time, now and then close to its end.
constexpr double kComputerFromSeconds = 12;
constexpr double kComputerToSeconds = 57;
/// The older screens reveal a row of each player and then its money, 0.8 seconds a step.
constexpr double kRevealStepSeconds = 0.8;

}  // namespace

void MaubinhDealerBase::dealHands() {
    const std::vector<Card> deck = table_.shuffledDeck();
    hands_.clear();
    done_.clear();
    arranged_.clear();
    for (const Seat seat : table_.readySeats()) {
        const auto first =
            deck.begin() + static_cast<std::ptrdiff_t>(hands_.size()) * MaubinhCardSuite::kHandSize;
        hands_[seat] = MaubinhCardSuite(std::vector<Card>(first, first + MaubinhCardSuite::kHandSize));
    }
    for (const auto& [seat, hand] : hands_) table_.send(seat, Packet(MaubinhEvent::Deal).cards(hand));
}

bool MaubinhDealerBase::isArrangementOf(Seat seat, const BaseCardSuite& cards) const {
    if (!hands_.contains(seat) || cards.count() != MaubinhCardSuite::kHandSize) return false;
    BaseCardSuite left = hands_.at(seat);
    return std::ranges::all_of(cards, [&](const Card& card) { return left.remove(card); });
}

void MaubinhDealerBase::arrangeLater(Seat seat, double dealSeconds) {
    const double wait = dealSeconds + table_.server().between(static_cast<int>(kComputerFromSeconds * 1000),
                                                              static_cast<int>(kComputerToSeconds * 1000)) /
                                          1000.0;
    table_.after(wait, [this, seat] {
        if (!hands_.contains(seat) || done_.contains(seat)) return;
        hands_[seat] = arrangeMaubinh(hands_.at(seat));
        arranged_.insert(seat);
        accept(seat);
    });
}

// The older table.

void MaubinhDealer::deal() {
    dealHands();
    for (const auto& entry : hands_) {
        const Seat seat = entry.first;
        if (table_.at(seat)->isComputer()) {
            arrangeLater(seat);
        } else {
            table_.await(
                seat,
                [this, seat] {
                    // The screen sends what it shows when its clock runs out; this is for one that cannot.
                    if (!arranged_.contains(seat)) hands_[seat] = arrangeMaubinh(hands_.at(seat));
                    accept(seat);
                },
                kArrangeSeconds);
        }
    }
}

bool MaubinhDealer::onRequest(Seat seat, Request request, BufferReader& in) {
    if (request != Request::Discard) return false;
    const BaseCardSuite cards(readCards(in));
    if (!table_.isPlaying() || done_.contains(seat) || !isArrangementOf(seat, cards)) return true;
    hands_[seat] = MaubinhCardSuite(cards.cards());
    arranged_.insert(seat);
    accept(seat);
    return true;
}

void MaubinhDealer::accept(Seat seat) {
    if (!done_.insert(seat).second) return;
    table_.stopAwaiting(seat);
    table_.broadcast(Packet(MaubinhEvent::Discard).byte(seat));
    if (everybodyDone()) finish();
}

void MaubinhDealer::finish() {
    int kind = MaubinhCardSuite::None;
    for (const auto& entry : hands_) kind = std::max(kind, entry.second.getAutoWin());
    if (kind != MaubinhCardSuite::None) return settleAutoWin(kind);

    Packet finish(MaubinhEvent::Finish);
    for (const auto& [seat, hand] : hands_) finish.byte(seat).byte(hand.count()).cards(hand);
    table_.broadcast(finish);
    settleRows();
    const double steps = static_cast<double>(MaubinhCardSuite::kRowCount * (hands_.size() + 1) + 1);
    table_.finishHand(steps * kRevealStepSeconds);
}

// Row by row, every two players in seat order, as every screen settles them.
void MaubinhDealer::settleRows() {
    std::vector<MaubinhSeatHand> seats;
    for (const auto& [seat, hand] : hands_) seats.push_back({seat, hand, hand.isBinhlung()});
    std::vector<MaubinhPayment> payments;
    for (int row = 0; row < MaubinhCardSuite::kRowCount; ++row)
        std::ranges::copy(Money::rowPayments(table_.stake(), seats, row), std::back_inserter(payments));
    pay(payments, MaubinhCredit::Owed);
}

void MaubinhDealer::settleAutoWin(int kind) {
    Packet message(MaubinhEvent::AutoWin);
    message.byte(kind);
    std::set<Seat> winners;
    for (const auto& [seat, hand] : hands_) {
        if (hand.getAutoWin() == MaubinhCardSuite::None) continue;
        winners.insert(seat);
        message.byte(seat).byte(hand.count()).cards(hand);
    }
    table_.broadcast(message);
    const int amount = Money::autoWinAmount(table_.stake(), kind);
    std::vector<MaubinhPayment> payments;
    for (const Seat winner : winners)
        for (const auto& entry : hands_)
            if (!winners.contains(entry.first)) payments.push_back({winner, entry.first, amount});
    pay(payments, MaubinhCredit::Paid);
    table_.finishHand();
}

void MaubinhDealer::pay(std::span<const MaubinhPayment> payments, MaubinhCredit credit) {
    std::map<Seat, int> cash;
    std::map<Seat, MaubinhShownMoney> shown;
    for (const auto& entry : hands_) shown[entry.first].cash = cash[entry.first] = table_.cash(entry.first);
    for (const MaubinhPayment& payment : payments)
        Money::showPayment(shown[payment.winner], shown[payment.loser], payment.amount, credit);
    // A seat may pay out of what it wins in the same hand, so every win is credited before anything is
    // taken: taken first, a payment could exceed the cash it is taken from, and the part that the cash
    // could not cover would be credited all the same.
    const std::vector<int> paid = Money::settle(payments, cash, MaubinhFee::EachPayment);
    for (std::size_t i = 0; i < payments.size(); ++i)
        if (paid[i] > 0) table_.creditWin(payments[i].winner, paid[i]);
    for (std::size_t i = 0; i < payments.size(); ++i) table_.addCash(payments[i].loser, -paid[i]);
    // Where a loser could not pay all he owed, the screens show his winners more than he paid, or show him
    // keeping what he had to pay out of his own winnings; once they have shown the hand, they hear the truth.
    for (const auto& [seat, money] : shown) table_.correctShownCash(seat, money.cash);
}

void MaubinhDealer::onLeave(Seat seat) {
    if (!hands_.contains(seat)) return;
    const int others = othersThan(seat);
    const int fine = table_.leaveShare(seat, Money::leaveFine(table_.stake()), others);
    table_.broadcast(Packet(MaubinhEvent::LeftDuringGame).byte(seat).int32(fine));
    table_.payUpTo(seat, multiplyMoney(fine, others));
    hands_.erase(seat);
    done_.erase(seat);
    for (const auto& entry : hands_) table_.creditWin(entry.first, fine);
    if (hands_.size() <= 1) return table_.finishHand();
    if (everybodyDone()) table_.after(0, [this] { finish(); });
}

void MaubinhDealer::writeSync(Seat viewer, Packet& out) const {
    if (!hands_.contains(viewer)) return;
    out.byte(done_.contains(viewer)).cards(hands_.at(viewer));
}

}  // namespace pelvaro::standin
