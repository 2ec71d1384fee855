/*
 * Splits a hand into its three rows and judges it as a whole: whether the rows are out of order,
 * and whether the arrangement wins at once. getChi hands out the rows sorted, and their types and
 * comparison are left to ChiMauBinhCardSuite. Both judgements turn down a hand that does not have
 * 13 cards.
 */
#include "games/comparison/maubinh/rules/MaubinhCardSuite.h"

#include <algorithm>

namespace pelvaro {

int MaubinhCardSuite::getRate(int kind) {
    // One entry per AutoWin kind, in enum order, as in the two tables below; an unknown kind gets
    // nothing.
    constexpr std::array<int, kAutoWinKinds> kRates = {0, 18, 18, 18, 18, 39, 78};
    return kind > 0 && kind < kAutoWinKinds ? kRates[static_cast<std::size_t>(kind)] : 0;
}

const char* MaubinhCardSuite::autoWinText(int kind) {
    constexpr std::array<const char*, kAutoWinKinds> kTexts = {
        "", "3 sảnh", "3 thùng", "Lục phé bôn", "5 đôi 1 sâm", "Sảnh rồng", "Rồng cuốn"};
    return kind > 0 && kind < kAutoWinKinds ? kTexts[static_cast<std::size_t>(kind)] : "";
}

const char* MaubinhCardSuite::autoWinImage(int kind) {
    constexpr std::array<const char*, kAutoWinKinds> kImages = {"",
                                                                "special_basanh.png",
                                                                "special_bathung.png",
                                                                "special_lucphebon.png",
                                                                "special_lucphebon.png",
                                                                "special_sanhrong.png",
                                                                "special_sanhrong.png"};
    return kind > 0 && kind < kAutoWinKinds ? kImages[static_cast<std::size_t>(kind)] : "";
}

std::array<int, 15> MaubinhCardSuite::getNumberCount() const {
    std::array<int, 15> counts{};
    for (const Card& card : cards_) {
        if (!card.isValid()) continue;
        ++counts[static_cast<std::size_t>(card.number)];
        if (card.number == Card::kAce) ++counts[ChiMauBinhCardSuite::kAceHigh];
    }
    return counts;
}

std::array<int, 4> MaubinhCardSuite::getTypeCount() const {
    std::array<int, 4> counts{};
    for (const Card& card : cards_)
        if (card.isValid()) ++counts[static_cast<std::size_t>(card.suit)];
    return counts;
}

ChiMauBinhCardSuite MaubinhCardSuite::getChi(int row) const {
    ChiMauBinhCardSuite chi;
    if (row < 0 || row >= kRowCount) return chi;
    // A short hand gives short or empty rows: with 10 cards, row 2 holds cards 8 and 9.
    const int end = std::min(kRowBounds[static_cast<std::size_t>(row) + 1], count());
    for (int i = kRowBounds[static_cast<std::size_t>(row)]; i < end; ++i) chi.addCardInOrder(get(i));
    return chi;
}

bool MaubinhCardSuite::isBinhlung() const {
    if (count() != kHandSize) return false;
    const ChiMauBinhCardSuite middle = getChi(1);
    // Neighbouring rows that compare equal are no foul.
    return getChi(0).compareWith(middle) > 0 || middle.compareWith(getChi(2)) > 0;
}

int MaubinhCardSuite::getAutoWin() const {
    if (count() != kHandSize) return None;
    const auto counts = getNumberCount();
    // Stops before 14, so an ace is counted once, at 1.
    const auto held = [&](int times) { return std::count(counts.begin() + 1, counts.begin() + 14, times); };
    if (held(1) == kHandSize) return SanhRong;

    const ChiMauBinhCardSuite front = getChi(0);
    const ChiMauBinhCardSuite middle = getChi(1);
    const ChiMauBinhCardSuite back = getChi(2);
    const auto t1 = middle.getListType();
    const auto t2 = back.getListType();
    // Counts pairs, with four of a kind as two and three of a kind as one: six pairs and a single
    // give 6, and so do five pairs and a triple. The rows must also be laid out as one pair, two
    // pairs and two pairs.
    if (2 * held(4) + held(2) + held(3) == 6 && front.getListType() == ChiMauBinhCardSuite::Doi &&
        t1 == ChiMauBinhCardSuite::Thu && t2 == ChiMauBinhCardSuite::Thu)
        return LucPheBon;
    const auto isStraight = [](auto type) {
        return type == ChiMauBinhCardSuite::Sanh || type == ChiMauBinhCardSuite::ThungPhaSanh;
    };
    // getListType knows no three-card straight, so the front row is asked directly. Three
    // straights that are also flushes return here as BaSanh.
    if (front.isSanhChiDau() && isStraight(t1) && isStraight(t2)) return BaSanh;
    const auto isFlush = [](auto type) {
        return type == ChiMauBinhCardSuite::Thung || type == ChiMauBinhCardSuite::ThungPhaSanh;
    };
    if (front.isThungChiDau() && isFlush(t1) && isFlush(t2)) return BaThung;
    return None;
}

}  // namespace pelvaro
