#include "standin/games/shedding/TLMNDealer.h"
#include "standin/games/shedding/TLMNDemlaDealer.h"
#include "standin/games/shedding/XamDealer.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

std::unique_ptr<Dealer> makeDealer(Table& table) {
    switch (table.game()) {
            // Shedding and melding games.
        case GameId::TLMN: return std::make_unique<TLMNDealer>(table);
        case GameId::TLMNDemla: return std::make_unique<TLMNDemlaDealer>(table);
        case GameId::Xam:
            return std::make_unique<XamDealer>(table);

            // Comparison and betting games.

            // Board games.

        default: return nullptr;
    }
}

}  // namespace pelvaro::standin
