#include "standin/games/comparison/BetJudgement.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelvaro::standin {
namespace {

/// How much a player's reading of its cards varies from one look to the next.
constexpr double kWhim = 0.08;
/// The strength it wants to stay against a bet, and how much more each share of the price asks.
constexpr double kStayWith = 0.1;
constexpr double kPerPressure = 0.7;
/// A hand this much above what the price asks is raised, as often as this.
constexpr double kRaiseMargin = 0.25;
constexpr double kRaiseChance = 0.5;
/// With nothing to pay, a fair hand bets now and then, a strong one mostly, and a weak one is rarely a bluff.
constexpr double kFairHand = 0.45;
constexpr double kStrongHand = 0.7;
constexpr double kFairBets = 0.5;
constexpr double kStrongBets = 0.75;
constexpr double kBluffs = 0.06;
/// A bet below this pressure is small: called now and then with nothing, and rarely raised as a bluff.
constexpr double kSmallBet = 0.15;
constexpr double kCuriosity = 0.12;
/// How much the share of the pot counts beside the share of the cash.
constexpr double kPotWeight = 0.6;
/// A raise is the size of the pot, now and then half as much again, and at least this many stakes.
constexpr int kLeastRaiseStakes = 2;

/// How hard a bet presses: by the share of the pot after the call that the call makes, or by the share of
/// the player's cash, whichever is more.
double pressureOf(const BetSituation& situation) {
    if (situation.owed <= 0) return 0;
    const double potShare = static_cast<double>(situation.owed) / (situation.pot + situation.owed);
    const double cashShare = static_cast<double>(situation.owed) / std::max(1, situation.cash);
    return std::min(1.0, std::max(kPotWeight * potShare, cashShare));
}

/// Once a player is all in, a bet is sized by the side pot, and at least by this share of the whole pot: it
/// builds the pot the others play for instead of pushing them all out of it.
constexpr double kSidePotShareOfPot = 0.25;

/// How much a raise adds above the call, in whole stakes, or all that is left and can be matched; 0 when
/// nothing is.
int raiseSize(const BetSituation& situation, double roll) {
    const int left = std::min(situation.cash - situation.owed, situation.answerable);
    // What the others can match is too little for a raise of the game's size.
    if (left <= 0 || (left < situation.leastRaise && left < situation.cash - situation.owed)) return 0;
    const double stake = std::max(1, situation.stake);
    const double played = situation.sidePot
                              ? std::max<double>(*situation.sidePot, kSidePotShareOfPot * situation.pot)
                              : situation.pot;
    const double wanted =
        std::max(played * (roll < 0.7 ? 1.0 : 1.5), static_cast<double>(situation.leastRaise));
    const int stakes = std::max(kLeastRaiseStakes, static_cast<int>(std::ceil(wanted / stake)));
    return stakes * stake >= left ? left : stakes * static_cast<int>(stake);
}

/// By type: high card, a pair, two pairs, three of a kind, a straight, a flush, a full house, four of a kind
/// and a straight flush.
constexpr std::array<double, 9> kMadeHands = {0, 0, 0.62, 0.72, 0.8, 0.85, 0.92, 1, 1};

}  // namespace

double madeHandStrength(int type) {
    return type >= 0 && type < std::ssize(kMadeHands) ? kMadeHands[static_cast<std::size_t>(type)] : 0;
}

BetChoice judgeBet(const BetSituation& situation, std::mt19937& random) {
    // All in, a player has nothing left to risk and stays for the pots he has paid into, as the screens
    // call at once for a person with no cash left; folding would throw them away.
    if (situation.cash <= 0) return {BetChoice::Call};
    std::uniform_real_distribution<double> chance(0, 1);
    const double roll = chance(random);
    const double strength =
        situation.strength + std::uniform_real_distribution<double>(-kWhim, kWhim)(random);
    const auto raise = [&] {
        const int amount = situation.mayRaise ? raiseSize(situation, chance(random)) : 0;
        return amount > 0 ? BetChoice{BetChoice::Raise, amount} : BetChoice{BetChoice::Call};
    };

    if (situation.owed <= 0) {
        const bool bets = roll < (strength > kStrongHand ? kStrongBets
                                  : strength > kFairHand ? kFairBets
                                                         : kBluffs);
        return bets ? raise() : BetChoice{BetChoice::Call};
    }
    const double pressure = pressureOf(situation);
    const double wanted = kStayWith + kPerPressure * pressure;
    if (strength < wanted) {
        if (pressure < kSmallBet && roll < kCuriosity) return {BetChoice::Call};
        if (pressure < kSmallBet && roll > 1 - kBluffs) return raise();
        return {BetChoice::Fold};
    }
    if (strength > wanted + kRaiseMargin && roll < kRaiseChance) return raise();
    return {BetChoice::Call};
}

}  // namespace pelvaro::standin
