/*
 * Plays my turn in a betting game from the state of the table alone, without random numbers, so
 * equal states give equal moves.
 */
#include "tests/games/comparison/BettingPlayer.h"

#include "table/betting/RoundBetGameBitmapTable.h"

namespace pelvaro {

void playBettingTurn(TableFixture& fixture) {
    if (!fixture.offers("Theo")) return;
    auto& table = fixture.table<RoundBetGameBitmapTable>();
    // Folding is left to turns that cost something; with nothing owed, a roll of 0 calls.
    const bool owes = table.getGameLogic().getCurrentBet() > table.getMe()->getPlayerBet();
    // The same choices for the same hand, whatever the timing of the looks.
    const int roll =
        (table.getGameLogic().getTotalBetMoney() / TableFixture::kStake + table.getMe()->getCash()) % 10;
    // With cash of 50'000, a pot of 10 stakes rolls 0 and folds, 11 raises and 12 calls.
    if (owes && roll == 0) {
        fixture.Driver::tapText("Úp bỏ");
        fixture.Driver::tapText("Đồng ý");
    } else if (roll == 1 && fixture.offers("Tố")) {
        fixture.Driver::tapText("Tố");
        fixture.Driver::tapImage("btnOk.png");
    } else {
        fixture.Driver::tapText("Theo");
    }
}

}  // namespace pelvaro
