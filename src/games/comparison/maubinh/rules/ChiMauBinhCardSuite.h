#pragma once

#include <array>

#include "core/session/model/BaseCardSuite.h"

namespace pelvaro {

/// One row (chi) of a Mậu binh hand: the front row of three cards, or the middle or back row of five. Inside
/// a row the ace is the highest card; suits never decide anything but a flush.
class ChiMauBinhCardSuite : public BaseCardSuite {
public:
    /// In order of value.
    enum Type : int { MauThau, Doi, Thu, SamCo, Sanh, Thung, CuLu, TuQuy, ThungPhaSanh };
    static constexpr int kAceHigh = 14;

    using BaseCardSuite::BaseCardSuite;

    /// The ace counts 14 inside a row.
    static constexpr int getChiMauBinhCardNumber(int number) {
        return number == Card::kAce ? kAceHigh : number;
    }
    /// 1 when `a` is lower than `b`, 0 when they are of one number, -1 when `a` is higher.
    static int compareCard(const Card& a, const Card& b);
    /// Ascending by number, the ace last; a card goes before those of its own number.
    void addCardInOrder(Card card) override;
    /// The name that the tables show for a type; empty for none.
    static const char* typeName(int type);

    /// By row number; an ace counts at 1 and at 14. A card that is none of the deck is not counted.
    std::array<int, 15> getNumberCount() const;
    std::array<int, 4> getTypeCount() const;
    bool isSanh() const;
    bool isThung() const;
    /// The three-card forms, which only the instant wins look for.
    bool isSanhChiDau() const;
    bool isThungChiDau() const;
    Type getListType() const;
    /// The number held four, or three, times; 0 when none is.
    int getTuQuyNumber() const { return numberHeld(4); }
    int getBaNumber() const { return numberHeld(3); }

    /// 1 when this row is higher, -1 when lower, 0 when equal; rows of different lengths too.
    int compareWith(const ChiMauBinhCardSuite& other) const;
    /// How many stakes this row earns when it wins at that row position (0 front, 1 middle, 2 back).
    int getWinRate(int row) const;
    /// The cards that make the row's type.
    ChiMauBinhCardSuite getBiggestCards() const;
    /// The same cards as they are shown once an arrangement is accepted: the largest groups first, each
    /// from the highest number down.
    ChiMauBinhCardSuite getArrangeCards() const;
    void addCardWhenArrangeCards(Card card);

private:
    int numberHeld(int times) const;
    int compareWhenEqualListType(const ChiMauBinhCardSuite& other, Type type) const;
    int compareWhenIsDoiOrThu(const ChiMauBinhCardSuite& other) const;
    int compareWhenIsThungOrMauthau(const ChiMauBinhCardSuite& other) const;
    int compareWhenIsSanh(const ChiMauBinhCardSuite& other) const;
    int straightValue() const;
};

}  // namespace pelvaro
