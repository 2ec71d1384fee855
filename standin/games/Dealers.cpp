#include "standin/games/board/BoardDealer.h"
#include "standin/games/shedding/TLMNDealer.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

std::unique_ptr<Dealer> makeDealer(Table& table) {
    switch (table.game()) {
            // Shedding and melding games.
        case GameId::TLMN:
            return std::make_unique<TLMNDealer>(table);

            // Comparison and betting games.

            // Board games.
        case GameId::Cotuong: return std::make_unique<BoardDealer>(table, false);
        case GameId::Coup: return std::make_unique<BoardDealer>(table, true);

        default: return nullptr;
    }
}

}  // namespace pelvaro::standin
