#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standin/Server.h"

namespace pelvaro::standin {

/// The daily northern draw, at 18:30 local time: the same numbers for a day whoever asks.
struct Draw {
    /// Milliseconds; 0 when the day has not been drawn yet.
    std::int64_t date = 0;
    std::string special;
    std::string first;
    /// The second to the seventh prize, and the unshown eighth group.
    std::vector<std::vector<std::string>> groups;
};

/// The draw of the local day holding `millis`, as known at `now`.
Draw drawOfDay(std::int64_t millis, std::int64_t now);
/// The latest draw there is at `now`.
Draw latestDraw(std::int64_t now);

/// Answers for the lottery results.
class LotteryDraws : public Feature {
public:
    explicit LotteryDraws(Server& server);
};

}  // namespace pelvaro::standin
