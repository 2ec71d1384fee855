#pragma once

#include <string>
#include <vector>

#include "tests/games/Players.h"

namespace pelvaro {

/// The rules of where things lie that a table is held to.
enum class Rule {
    /// No word, amount or ribbon of a seat lies over a card at rest.
    PlacesClearOfCards,
    /// What stands at rest in a seat's places, its plate, its ribbon or its result, lies clear of the rest.
    PlaceItemsApart,
    /// No card at rest lies over a card of another seat, or of the table's own rows.
    CardsClearOfOtherRows,
    /// No notice of the table, countdown, clock, pot or button on the felt lies over a card, a seat, a word
    /// of a seat or another of them.
    MarksClearOfTheTable,
    /// No card, word or mark at rest lies over the table's name on the felt.
    TableNameInSight,
    /// A pot at rest beside its seat stands nearer that seat's plate than any other seat's.
    PotsBesideTheirSeats,
    /// The same, for the pots of the upper side seats, which stand between them and the seats below.
    UpperSidePotsBesideTheirSeats,
    /// Of a face-up card at rest, the part that no card drawn over it covers holds its index: the rank and
    /// the suit in its corner.
    IndexesInSight,
    /// Every pot at rest lies on the felt, inside the rail.
    PotsOnTheFelt,
    /// A six-seat table's own cards read as the table's: a clear gap from every seat's cards, level with
    /// none of them, and no smaller than another seat's cards that are shown.
    TableCardsApart,
};

namespace layout {
struct Seen;
}

/// The rules that the game's table does not hold yet at that size, each an expected failure.
std::vector<Rule> knownFaults(GameId game, Size window);

/// A table that is held to the rules of where things lie: no word, amount, ribbon or card over a seat's name,
/// avatar or cash, over a button of the header, or past the window's edge, and each rule of `Rule` that the
/// test does not list as a known fault.
class LayoutFixture : public TableFixture {
protected:
    /// The game whose table is looked at, the window's size, and the rules that the table does not hold
    /// yet, each an expected failure.
    LayoutFixture(GameId game, Size window, std::vector<Rule> knownFaults = {});

    bool holds(Rule rule) const;
    Size window() const { return window_; }

    /// Looks at the screen and reports every item that breaks a rule. While the table moves, only what stands
    /// in the seats' places is where it will stay, so `atRest` says whether the rest is looked at too. Saves
    /// a picture, named after the game and the size, at the first failure.
    void expectClear(const std::string& when, bool atRest);
    /// Plays the hand that has been dealt to its end, making the player's moves by `move`, and holds the
    /// table to the rules all through it, for the seconds after it in which the results come to rest, and
    /// once "Tiếp tục" has cleared the table. Saves a picture of the end, named after the game, the size and
    /// `name`.
    void playAndLook(const Move& move, const std::string& name);

private:
    void expectPotsBesideTheirSeats(const std::string& when, const std::vector<layout::Seen>& seen) const;
    void expectPotsOnTheFelt(const std::string& when, const std::vector<layout::Seen>& seen) const;
    void expectTableCardsApart(const std::string& when, const std::vector<layout::Seen>& seen) const;
    /// Both places of a seat, from the table's coordinates to the window's pixels.
    Rect windowBox(const Rect& word, const Rect& ribbon) const;

    GameId game_;
    Size window_;
    std::vector<Rule> knownFaults_;
};

/// Of each face-up card at rest among what is shown, back to front, whether a card drawn after it lies over
/// its rank and suit; a card on its way, or lying askew, is not where it will stay. Tells of each such card.
std::vector<std::string> hiddenIndexes(const std::vector<ShownItem>& shown);

}  // namespace pelvaro
