#include "standin/table/Dealer.h"

namespace pelvaro::standin {

std::unique_ptr<Dealer> makeDealer(Table& table) {
    switch (table.game()) {
            // Shedding and melding games.

            // Comparison and betting games.

            // Board games.

        default: return nullptr;
    }
}

}  // namespace pelvaro::standin
