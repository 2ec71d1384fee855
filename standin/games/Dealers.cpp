#include "standin/games/comparison/LiengDealer.h"
#include "standin/games/comparison/PokerDealer.h"
#include "standin/games/comparison/XitoDealer.h"
#include "standin/games/shedding/TLMNDealer.h"
#include "standin/table/Dealer.h"

namespace pelvaro::standin {

std::unique_ptr<Dealer> makeDealer(Table& table) {
    switch (table.game()) {
            // Shedding and melding games.
        case GameId::TLMN:
            return std::make_unique<TLMNDealer>(table);

            // Comparison and betting games.
        case GameId::Poker: return std::make_unique<PokerDealer>(table);
        case GameId::Lieng: return std::make_unique<LiengDealer>(table);
        case GameId::Xito:
            return std::make_unique<XitoDealer>(table);

            // Board games.

        default: return nullptr;
    }
}

}  // namespace pelvaro::standin
