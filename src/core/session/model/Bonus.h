#pragma once

#include <string>

namespace pelvaro {

/// The daily bonuses that the server announces by code.
struct BonusCodes {
    /// 0 for an unknown code.
    static int getBonusByBonusCode(int code);
    static std::string getBonusStringByBonusCode(int code);
    static int getNewLevelBonusMoney(int level);
};

/// The top-up bonuses that the server announces by type.
struct BonusTypes {
    /// 0 for an unknown type.
    static int getBonusPercent(int type);
};

}  // namespace pelvaro
