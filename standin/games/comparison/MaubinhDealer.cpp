#include "standin/games/comparison/MaubinhDealer.h"

#include <algorithm>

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

// As every screen does it: row by row, every two players in seat order.
void MaubinhDealer::settleRows() {
    std::map<Seat, bool> fouled;
    for (const auto& [seat, hand] : hands_) fouled[seat] = hand.isBinhlung();
    for (int row = 0; row < MaubinhCardSuite::kRowCount; ++row) {
        for (auto a = hands_.begin(); a != hands_.end(); ++a) {
            for (auto b = std::next(a); b != hands_.end(); ++b) {
                const int result =
                    Money::compareRow(a->second, fouled[a->first], b->second, fouled[b->first], row);
                if (result == 0) continue;
                const auto& [winner, loser] = result > 0 ? std::pair(*a, *b) : std::pair(*b, *a);
                const int amount = Money::rowAmount(table_.stake(), winner.second, row);
                table_.payUpTo(loser.first, amount);
                table_.creditWin(winner.first, amount);
            }
        }
    }
    for (auto a = hands_.begin(); a != hands_.end(); ++a) {
        for (auto b = std::next(a); b != hands_.end(); ++b) {
            const int scoop =
                Money::scoopAmount(table_.stake(), a->second, fouled[a->first], b->second, fouled[b->first]);
            if (scoop == 0) continue;
            const auto& [winner, loser] =
                scoop > 0 ? std::pair(a->first, b->first) : std::pair(b->first, a->first);
            table_.payUpTo(loser, std::abs(scoop));
            table_.creditWin(winner, std::abs(scoop));
        }
    }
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
    for (const Seat winner : winners)
        for (const auto& entry : hands_)
            if (!winners.contains(entry.first)) table_.creditWin(winner, table_.payUpTo(entry.first, amount));
    table_.finishHand();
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
