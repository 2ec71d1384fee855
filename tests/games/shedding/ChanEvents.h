#pragma once

#include <vector>

#include "core/net/wire/Packet.h"
#include "core/session/model/ChanCard.h"
#include "table/rules/Status.h"

namespace pelvaro {

/// The deal as I see it at seat 0: seat 1 has the extra card, and my hand holds three 6 of suit 1.
Packet chanDeal();
/// Seat `seat` wins with `hand` and the ù card 40, with a few cards of the stock and of those taken.
Packet chanWin(Seat seat, const std::vector<ChanCard>& hand);

}  // namespace pelvaro
