#include "standin/games/shedding/ChanDealer.h"
#include "standin/games/shedding/TLMNDealer.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

std::unique_ptr<Dealer> makeDealer(Table& table) {
    switch (table.game()) {
            // Shedding and melding games.
        case GameId::TLMN: return std::make_unique<TLMNDealer>(table);
        case GameId::Chan:
            return std::make_unique<ChanDealer>(table);

            // Comparison and betting games.

            // Board games.

        default: return nullptr;
    }
}

}  // namespace pelvaro::standin
