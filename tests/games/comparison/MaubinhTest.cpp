/*
 * Runs two Maubinh games through the shared table test, both with sendArrangement as the move, and
 * gives the second one its own text description of the table. A separate test needs no table: it
 * feeds shuffled and hand-picked deals to standin::arrangeMaubinh and checks the arrangement that
 * comes back.
 */
#include "games/comparison/maubinh/MaubinhBitmapTable.h"
#include "games/comparison/maubinh/NewMaubinhBitmapTable.h"
#include "standin/games/comparison/MaubinhDealer.h"
#include "tests/games/TableTest.h"

#include <fmt/ranges.h>
#include "tests/games/comparison/MaubinhPlayer.h"

namespace pelvaro {
namespace {

/// A sync skips the two seconds of the deal, so what counts is who holds what and who is done.
std::string describeNewMaubinh(TableFixture& fixture) {
    const auto& table = fixture.table<NewMaubinhBitmapTable>();
    std::string text = fmt::format("status {}, turn {}\n", static_cast<int>(table.getGameStatus()),
                                   table.getGameLogic().getActivePlayerPosition());
    for (const NewMaubinhBitmapPlayer* player : table.getGameLogic().getPlayers()) {
        std::vector<int> hand;
        for (const Card& card : player->getHand()) hand.push_back(card.encode());
        // Sorted by code, so that two hands with the same cards in another order give the same
        // text.
        std::ranges::sort(hand);
        text += fmt::format("seat {}: {} has {}, done {}, holds {}\n", player->getSeat(), player->getName(),
                            player->getCash(), player->isDone(), hand);
    }
    return text;
}

}  // namespace

PELVARO_TABLE_TEST(Maubinh, {.game = GameId::Maubinh, .move = sendArrangement});
PELVARO_TABLE_TEST(NewMaubinh,
                   {.game = GameId::NewMaubinh, .move = sendArrangement, .describe = describeNewMaubinh});

}  // namespace pelvaro

namespace pelvaro {
namespace {

TEST(MaubinhComputerPlayer, NeverFoulsAndTakesAnInstantWinWhenThereIsOne) {
    std::vector<Card> deck;
    for (int number = Card::kAce; number <= Card::kKing; ++number)
        for (int suit = 0; suit < Card::kSuitCount; ++suit) deck.push_back(Card::create(number, suit));
    // The fixed seed makes a failing hand come up again on the next run with the same library.
    std::mt19937 random(7);
    for (int hand = 0; hand < 40; ++hand) {
        std::ranges::shuffle(deck, random);
        const BaseCardSuite dealt(
            std::vector<Card>(deck.begin(), deck.begin() + MaubinhCardSuite::kHandSize));
        const MaubinhCardSuite arranged = standin::arrangeMaubinh(dealt);
        EXPECT_FALSE(arranged.isBinhlung()) << arranged;
        // Arranging may not lose, repeat or swap a card, whatever order the thirteen come back in.
        EXPECT_TRUE(std::ranges::is_permutation(arranged.cards(), dealt.cards())) << arranged;
    }
    // Dealt in no useful order: three straights are there to be found, and so are six pairs.
    EXPECT_EQ(standin::arrangeMaubinh(BaseCardSuite(parseCards("9s Qc 5d Tc 6h Ah 8c Jd 7s Kd 4c Qh Ks")))
                  .getAutoWin(),
              MaubinhCardSuite::BaSanh);
    // Pairs of 3, 4, 5, 6, 7 and 9, with the king left over.
    EXPECT_EQ(standin::arrangeMaubinh(BaseCardSuite(parseCards("3c 5h 9c 4d 7d 3d 6s 5s 4c 7h 6c Ks 9d")))
                  .getAutoWin(),
              MaubinhCardSuite::LucPheBon);
}

}  // namespace
}  // namespace pelvaro
