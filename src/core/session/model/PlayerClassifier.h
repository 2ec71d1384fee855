#pragma once

#include <string>

namespace pelvaro {

/// The title that a player's wealth earns.
struct PlayerClassifier {
    /// 0 to 4.
    static int getPlayerClass(int money);
    static std::string getDisplayNameByClass(int playerClass);
    static std::string getDisplayName(int money);
};

}  // namespace pelvaro
