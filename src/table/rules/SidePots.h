#pragma once

#include <functional>
#include <map>
#include <span>

#include "table/rules/Status.h"

namespace pelvaro {

/// A seat of a hand of betting rounds, as it stands at the end.
struct Bet {
    Seat seat;
    int amount;
    /// Has neither folded nor left.
    bool inRound;
};

/// What a seat takes from the pots at the end of a hand.
struct PotTake {
    /// Its own bets in the pots that it takes, and what nobody matched.
    int returned = 0;
    /// What the others put into those pots, before the house's fee.
    int won = 0;
};

/// 1 when the first seat's hand beats the second's, -1 when it loses, 0 for a tie.
using CompareHands = std::function<int(Seat, Seat)>;

/// Shares the pots out. The money up to each bet that a seat still in matched is a pot of its own, which goes
/// to the best hand among the seats in it: `winners`, the best of all, when any of them is in it, and those
/// that `compare` finds best otherwise; winners of a pot share it, and what does not divide stays unpaid.
/// Money above the highest bet of a seat still in goes to the top pot, and `pot` beyond all the bets (that of
/// players who left) to the first. Without winners nothing is shared.
std::map<Seat, PotTake> sharePots(std::span<const Bet> bets, int pot, std::span<const Seat> winners,
                                  const CompareHands& compare);

}  // namespace pelvaro
