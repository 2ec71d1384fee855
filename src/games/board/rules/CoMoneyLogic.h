#pragma once

#include <algorithm>

#include "core/session/model/Money.h"

namespace pelvaro {

/// What a game of Cờ tướng or Cờ úp costs: the loser pays the stake, or all his cash when that is less, and
/// the winner is credited that less the house's fee.
struct CoMoneyLogic {
    static constexpr int lossOf(int stake, int loserCash) { return std::max(0, std::min(stake, loserCash)); }
    static constexpr int winOf(int loss) { return creditAfterFee(loss); }
};

}  // namespace pelvaro
