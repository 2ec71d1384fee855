#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "games/shedding/chan/rules/ChanCardSuite.h"
#include "games/shedding/chan/rules/ChanMoneyLogic.h"
#include "games/shedding/chan/rules/ChanSettings.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

/// A win needs at least this many chắn, pairs of the very same card.
inline constexpr int kChanToWin = 6;
/// Whether the cards in hand and one more pair off into chắn and cạ (the same number in another suit), with
/// the pairs taken before, `taken` in twos, at least `kChanToWin` chắn among them.
bool completesHand(std::span<const ChanCard> hand, std::span<const ChanCard> taken, ChanCard card);

/// What the stand-in judges of a declaration: the combinations that it can see in a winning hand, with their
/// points and gà. A simple reading of the common rules.
struct ChanJudgement {
    cuoc::Counts counts{};
    int basePoints = 0;
    int ga = 0;
};
ChanJudgement judgeWin(std::span<const ChanCard> cards, int chius);
/// The result of declaring `ids` for a hand judged so, but for its seat and penalty. A wrong one names a
/// combination that the screens can read back: the first declared more or fewer times than the hand holds it.
ChanDeclarationResult judgeDeclaration(const ChanJudgement& truth, std::span<const std::int8_t> ids);

/// Deals Chắn: nineteen cards each, one more to the first player, twenty-three in the stock. For tests that
/// need a win, most hands can be stacked so that somebody can win, and some so that somebody can chíu.
class ChanDealer : public Dealer {
public:
    explicit ChanDealer(Table& table) : Dealer(table) {}

    void deal() override;
    bool onRequest(Seat seat, Request request, BufferReader& in) override;
    void onLeave(Seat seat) override;
    GameStatus status(Seat viewer) const override;
    void writeSync(Seat viewer, Packet& out) const override;
    void writeIdleSync(Seat viewer, Packet& out) const override;
    void onLoaded(Seat viewer) override;
    int stakesNeeded() const override { return 25; }

    const ChanSettings& settings() const { return settings_; }
    /// For tests: the next deal hands out these cards in order, nineteen to each ready seat, then the extra
    /// card to the first ready seat, who starts, then the stock.
    void stackNextDeal(std::vector<ChanCard> cards) { stacked_ = std::move(cards); }
    /// For tests: three deals in four, a seat is dealt a hand that wants one card to win.
    void setStackingWins(bool stacking) { stackingWins_ = stacking; }

private:
    enum class Phase { Turn, MayWin, Chiu, GiveBack, Declaring };

    std::vector<ChanCard> deck();
    int turnSeconds() const { return settings_.advanced ? kAdvancedSeconds : kBasicSeconds; }
    static constexpr int kBasicSeconds = 20;
    static constexpr int kAdvancedSeconds = 13;
    std::vector<ChanCard>& hand(Seat seat) { return hands_[seat]; }

    void awaitMove();
    void moveFor(Seat seat);
    void discard(ChanCard card);
    void draw();
    void take(ChanCard card);
    void pass();
    /// A card has just been put on offer by `putter`.
    void onOffer(Seat putter, bool chiuFlag);
    bool chiuPossible(Seat putter) const;
    /// The seats that may claim the card on offer.
    std::set<Seat> chiuClaimants(Seat putter) const;
    void openChiuWindow(Seat putter);
    void answerChiu(Seat seat, bool claims);
    void closeChiuWindow(Seat claimant);
    void giveBack(Seat seat, ChanCard card);
    void answerWin(Seat seat, bool declares);
    void win(Seat seat);
    /// The win of the seat that declares, as every screen is told it.
    Packet winEvent();
    void declare(Seat seat, std::vector<std::int8_t> ids);
    /// The card a computer player or a late one lets go of: one without a partner, if it has one.
    ChanCard chooseDiscard(Seat seat) const;
    bool mayTake(Seat seat) const;
    std::optional<ChanCard> partnerFor(Seat seat, ChanCard card) const;
    ChanSeats moneyOfSeats() const;
    void pay(const ChanSeats& seats);

    ChanSettings settings_;
    std::map<Seat, std::vector<ChanCard>> hands_;
    std::map<Seat, std::vector<ChanCard>> tableRows_;
    std::map<Seat, std::vector<ChanCard>> taken_;
    std::map<Seat, int> chius_;
    std::map<Seat, int> caNumber_;
    std::set<Seat> faulted_;
    std::vector<ChanCard> stock_;
    std::optional<ChanCard> offer_;
    Seat offerSeat_ = kNoSeat;
    int pickCounter_ = 0;
    Seat active_ = kNoSeat;
    GameStatus status_ = GameStatus::Waiting;
    Phase phase_ = Phase::Turn;
    /// The seat that may win, or that must give a card back.
    Seat asked_ = kNoSeat;
    Seat putter_ = kNoSeat;
    bool pendingChiu_ = false;
    /// Who may still answer the chíu window, open from the card's event to the chíu result.
    std::set<Seat> chiuCandidates_;
    /// Answers given while a win was offered first.
    std::map<Seat, bool> earlyChiuAnswers_;
    std::vector<ChanCard> stacked_;
    bool stackingWins_ = false;
    std::optional<ChanCard> winning_;
    Seat lastWinner_ = kNoSeat;
};

}  // namespace pelvaro::standin
