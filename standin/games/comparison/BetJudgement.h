#pragma once

#include <limits>
#include <optional>
#include <random>

namespace pelvaro::standin {

/// What a computer player weighs before its move in a betting round.
struct BetSituation {
    /// How good its cards look against what the others show, from 0 to 1.
    double strength = 0;
    /// What it must put in to stay.
    int owed = 0;
    /// Everything bet so far in the hand.
    int pot = 0;
    /// What it has left.
    int cash = 0;
    int stake = 0;
    /// The least that a raise may add, unless it is all the player has.
    int leastRaise = 0;
    /// The round still allows it a raise.
    bool mayRaise = true;
    /// The most above the call that another player still in can match: a raise beyond it would only come
    /// back, and with nothing to match there is nobody to bet against.
    int answerable = std::numeric_limits<int>::max();
    /// Once a player still in is all in: what the others play for beyond the pot that player can win.
    std::optional<int> sidePot;
};

struct BetChoice {
    enum Kind { Fold, Call, Raise };
    Kind kind = Call;
    /// For a raise: how much above the call.
    int raise = 0;
};

/// The choice of a plain player at a betting game: it folds a weak hand against a bet that is large for the
/// pot and for its cash, stays with what is worth the price, raises a strong hand, and now and then calls a
/// small bet out of curiosity or bluffs.
BetChoice judgeBet(const BetSituation& situation, std::mt19937& random);

/// How good a hand of the five-card ranking that Poker and Xì tố share looks by its type, from two pairs up;
/// 0 below, where the cards themselves decide.
double madeHandStrength(int type);

}  // namespace pelvaro::standin
