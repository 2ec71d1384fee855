#pragma once

#include <map>
#include <optional>

#include "games/shedding/phom/rules/PhomCardSuite.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

/// Deals Phỏm and plays its computer players: draw or take, show the melds in the last round, send cards
/// onto the melds on the table, discard, and declare ù.
class PhomDealer : public Dealer {
public:
    explicit PhomDealer(Table& table) : Dealer(table) {}

    void deal() override;
    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    GameStatus status(Seat /*viewer*/) const override { return status_; }
    void writeSync(Seat viewer, Packet& out) const override;
    /// For tests: every fourth deal, a seat is dealt three melds, so that ù does come up.
    void setDealingMelds(bool dealing) { dealingMelds_ = dealing; }

private:
    struct Hand {
        PhomCardSuite cards;
        BaseCardSuite discards;
        /// Each with its meld id.
        BaseCardSuite shown;
        int takes = 0;
    };

    std::vector<Card> dealtDeck();
    int players() const { return static_cast<int>(hands_.size()); }
    Hand& active() { return hands_.at(active_); }
    void awaitMove();
    /// What a computer player does, and what is done for a person whose time is up.
    void playFor();
    void playDiscardTurn();

    void draw();
    bool canTake() const;
    void take();
    /// Melds of the active seat that hold all its taken cards; by default they leave more than one card, else
    /// at most `mostLeft`.
    bool isValidShow(const PhomCardSuite& melds, int mostLeft = -1) const;
    void show(const PhomCardSuite& melds);
    bool canSend(Card card, Seat target, int meld) const;
    void send(Card card, Seat target, int meld);
    /// A card of the active seat that fits onto a shown meld, with where it goes.
    std::optional<std::tuple<Card, Seat, int>> findSend() const;
    bool mayDeclareU() const;
    void declareU();
    void declareU(const PhomCardSuite& melds);
    bool canDiscard(Card card) const;
    void discard(Card card);
    Card chooseDiscard() const;
    PhomCardSuite bestMelds() const;
    void finish();
    void endHand();

    std::map<Seat, Hand> hands_;
    std::vector<Card> stock_;
    GameStatus status_ = GameStatus::Waiting;
    Seat active_ = kNoSeat;
    Seat firstFinish_ = kNoSeat;
    int picked_ = 0;
    std::optional<Card> lastDiscard_;
    /// The active seat took this turn: an ù then is paid by the one it took from.
    bool tookThisTurn_ = false;
    const Account* lastWinner_ = nullptr;
    bool dealingMelds_ = false;
};

}  // namespace pelvaro::standin
