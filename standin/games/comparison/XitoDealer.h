#pragma once

#include <set>

#include "standin/games/comparison/BettingDealer.h"

namespace pelvaro::standin {

/// Deals Xì tố from the 32 cards of the 7 to the ace: two cards each, of which each player shows one, then
/// three times a card face up and a betting round, and the hidden cards at the end.
class XitoDealer : public BettingDealer {
public:
    using BettingDealer::BettingDealer;

    void deal() override;
    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    GameStatus status(Seat viewer) const override;
    void writeSync(Seat viewer, Packet& out) const override;

    /// How good a player's cards, hidden and open, look against what the others still in show, from 0 to 1.
    static double handStrength(const BaseCardSuite& mine, const std::vector<BaseCardSuite>& othersShown);

private:
    void onRoundOver() override;
    void onLastOneStanding(Seat winner) override;
    int compareHands(Seat a, Seat b) const override;
    double strength(Seat seat) const override;
    bool isBetting() const override { return !choosing_; }
    void awaitChoice(Seat seat);
    /// By value: the card is often one of the hand that it is taken from.
    void show(Seat seat, Card card);
    bool everybodyHasShown() const;
    void dealNewCards();
    void showdown();
    void finish(Seat winner, const std::vector<Seat>& shown);

    std::vector<Card> deck_;
    std::map<Seat, BaseCardSuite> hidden_;
    std::map<Seat, BaseCardSuite> visible_;
    bool choosing_ = false;
    int newCardsDealt_ = 0;
};

}  // namespace pelvaro::standin
