#include "standin/games/shedding/PhomDealer.h"
#include "standin/games/shedding/TLMNDealer.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

std::unique_ptr<Dealer> makeDealer(Table& table) {
    switch (table.game()) {
            // Shedding and melding games.
        case GameId::TLMN: return std::make_unique<TLMNDealer>(table);
        case GameId::Phom:
            return std::make_unique<PhomDealer>(table);

            // Comparison and betting games.

            // Board games.

        default: return nullptr;
    }
}

}  // namespace pelvaro::standin
