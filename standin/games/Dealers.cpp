/*
 * Chooses the dealer that runs the hands of a table, by the table's game.
 */
#include "standin/games/board/BoardDealer.h"
#include "standin/games/comparison/BacayDealer.h"
#include "standin/games/comparison/LiengDealer.h"
#include "standin/games/comparison/MaubinhDealer.h"
#include "standin/games/comparison/PokerDealer.h"
#include "standin/games/comparison/XiDzachDealer.h"
#include "standin/games/comparison/XitoDealer.h"
#include "standin/games/shedding/ChanDealer.h"
#include "standin/games/shedding/PhomDealer.h"
#include "standin/games/shedding/TLMNDealer.h"
#include "standin/games/shedding/TLMNDemlaDealer.h"
#include "standin/games/shedding/XamDealer.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

// Each call makes a new dealer, which the caller owns. The dealer is given the table by reference,
// so the table has to outlive it.
std::unique_ptr<Dealer> makeDealer(Table& table) {
    switch (table.game()) {
            // Shedding and melding games.
        case GameId::TLMN: return std::make_unique<TLMNDealer>(table);
        case GameId::Chan: return std::make_unique<ChanDealer>(table);
        case GameId::TLMNDemla: return std::make_unique<TLMNDemlaDealer>(table);
        case GameId::Xam: return std::make_unique<XamDealer>(table);
        case GameId::Phom:
            return std::make_unique<PhomDealer>(table);

            // Comparison and betting games.
        case GameId::XiDzach: return std::make_unique<XiDzachDealer>(table);
        case GameId::Bacay: return std::make_unique<BacayDealer>(table);
        case GameId::Maubinh: return std::make_unique<MaubinhDealer>(table);
        // A class of its own, where the two board games share one class and differ by a flag.
        case GameId::NewMaubinh: return std::make_unique<NewMaubinhDealer>(table);
        case GameId::Poker: return std::make_unique<PokerDealer>(table);
        case GameId::Lieng: return std::make_unique<LiengDealer>(table);
        case GameId::Xito:
            return std::make_unique<XitoDealer>(table);

            // Board games.
        case GameId::Cotuong: return std::make_unique<BoardDealer>(table, false);
        // The flag says that pieces start face down; the open game above passes false.
        case GameId::Coup: return std::make_unique<BoardDealer>(table, true);

        // Null means that no dealer exists for the game, so the caller has to check. Because of
        // this default, compilers usually do not warn about a game that has no case: a new one
        // must be added by hand.
        default: return nullptr;
    }
}

}  // namespace pelvaro::standin
