/*
 * Picks, by game, the function that makes the player's taps, which a test such as the seat layout
 * one hands on to `playAndLook`.
 */
#include "tests/games/Players.h"

#include "tests/games/board/BoardPlayer.h"
#include "tests/games/comparison/BacayPlayer.h"
#include "tests/games/comparison/BettingPlayer.h"
#include "tests/games/comparison/MaubinhPlayer.h"
#include "tests/games/comparison/XiDzachPlayer.h"
#include "tests/games/comparison/XitoPlayer.h"
#include "tests/games/shedding/ChanPlayer.h"
#include "tests/games/shedding/ClimbingPlayer.h"
#include "tests/games/shedding/PhomPlayer.h"
#include "tests/games/shedding/SamPlayer.h"

namespace pelvaro {

Move playerOf(GameId game) {
    switch (game) {
        // Stacked labels share one player: TLMNDemla is played by the same moves as TLMN.
        case GameId::TLMN:
        case GameId::TLMNDemla: return playClimbingTurn;
        case GameId::Xam: return playSam;
        case GameId::Phom: return playPhomTurn;
        case GameId::Chan: return playChanTurn;
        case GameId::Bacay: return playBacay;
        case GameId::Maubinh:
        case GameId::NewMaubinh: return sendArrangement;
        case GameId::XiDzach: return playXiDzach;
        case GameId::Xito: return playXito;
        case GameId::Poker:
        case GameId::Lieng: return playBettingTurn;
        case GameId::Cotuong:
        case GameId::Coup: return playBoardTurn;
        // Becomes an empty `std::function`, which throws `std::bad_function_call` if called, so
        // test it first. A new game without a case ends here too.
        default: return nullptr;
    }
}

}  // namespace pelvaro
