#include "games/comparison/maubinh/rules/MaubinhMoneyLogic.h"

#include <algorithm>
#include <cstdint>

namespace pelvaro {
namespace {

using Totals = std::map<Seat, std::int64_t>;

/// Shares what each seat pays among its payments in proportion to their amounts; what does not divide goes
/// a đồng at a time to the largest remainders, the earlier payment first.
void shareOut(std::span<const MaubinhPayment> payments, const Totals& owed, const Totals& pays,
              std::vector<int>& paid) {
    std::map<Seat, std::vector<std::size_t>> bySeat;
    for (std::size_t i = 0; i < payments.size(); ++i) bySeat[payments[i].loser].push_back(i);
    for (const auto& [seat, indexes] : bySeat) {
        const std::int64_t whole = owed.at(seat);
        const std::int64_t total = pays.at(seat);
        std::vector<std::int64_t> remainders(payments.size());
        std::int64_t left = total;
        for (const std::size_t i : indexes) {
            const std::int64_t amount = std::max(payments[i].amount, 0);
            const std::int64_t share = whole > 0 ? total * amount / whole : 0;
            remainders[i] = whole > 0 ? total * amount % whole : 0;
            paid[i] = static_cast<int>(share);
            left -= share;
        }
        std::vector<std::size_t> order = indexes;
        std::ranges::stable_sort(order, std::ranges::greater{}, [&](std::size_t i) { return remainders[i]; });
        for (std::size_t k = 0; left > 0 && k < order.size(); ++k, --left) ++paid[order[k]];
    }
}

}  // namespace

std::optional<MaubinhPayment> MaubinhMoneyLogic::rowPayment(int bet, const MaubinhSeatHand& a,
                                                            const MaubinhSeatHand& b, int row) {
    const int result = compareRow(a.hand, a.fouled, b.hand, b.fouled, row);
    if (result == 0) return std::nullopt;
    const MaubinhSeatHand& winner = result > 0 ? a : b;
    const MaubinhSeatHand& loser = result > 0 ? b : a;
    return MaubinhPayment{winner.seat, loser.seat, rowAmount(bet, winner.hand, row)};
}

std::vector<MaubinhPayment> MaubinhMoneyLogic::rowPayments(int bet, std::span<const MaubinhSeatHand> seats,
                                                           int row) {
    std::vector<MaubinhPayment> payments;
    for (std::size_t i = 0; i < seats.size(); ++i)
        for (std::size_t j = i + 1; j < seats.size(); ++j)
            if (const auto payment = rowPayment(bet, seats[i], seats[j], row)) payments.push_back(*payment);
    return payments;
}

void MaubinhMoneyLogic::showPayment(MaubinhShownMoney& winner, MaubinhShownMoney& loser, int amount,
                                    MaubinhCredit credit) {
    const int lost = std::clamp(loser.cash, 0, std::max(amount, 0));
    loser.cash = subtractMoney(loser.cash, lost);
    loser.change = subtractMoney(loser.change, lost);
    winner.cash = addMoney(winner.cash, creditAfterFee(credit == MaubinhCredit::Owed ? amount : lost));
    winner.change = addMoney(winner.change, lost);
}

std::vector<int> MaubinhMoneyLogic::settle(std::span<const MaubinhPayment> payments,
                                           const std::map<Seat, int>& cash, MaubinhFee fee) {
    Totals owed;
    for (const MaubinhPayment& payment : payments) owed[payment.loser] += std::max(payment.amount, 0);
    // What each seat pays in all only ever falls, and at the first round in which none has to, every seat
    // can pay what it pays.
    Totals pays = owed;
    std::vector<int> paid(payments.size());
    for (;;) {
        shareOut(payments, owed, pays, paid);
        Totals receives;
        for (std::size_t i = 0; i < payments.size(); ++i)
            receives[payments[i].winner] +=
                fee == MaubinhFee::EachPayment ? creditAfterFee(paid[i]) : paid[i];
        bool lowered = false;
        for (auto& [seat, total] : pays) {
            const auto held = cash.find(seat);
            const std::int64_t has = std::max(held == cash.end() ? 0 : held->second, 0) + receives[seat];
            if (total <= has) continue;
            total = has;
            lowered = true;
        }
        if (!lowered) return paid;
    }
}

}  // namespace pelvaro
