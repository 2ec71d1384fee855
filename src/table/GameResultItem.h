#pragma once

#include <string>

namespace pelvaro {

/// One player's line in the result of a hand.
struct GameResultItem {
    std::string name;
    std::string result;
    std::string money;

    bool operator==(const GameResultItem&) const = default;
};

}  // namespace pelvaro
