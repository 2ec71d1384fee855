#include "core/session/model/Bonus.h"

#include "core/session/model/Format.h"
#include "core/session/model/Money.h"

namespace pelvaro {
namespace {

struct DailyBonus {
    int amount = 0;
    const char* text = "";
};

constexpr DailyBonus kDailyBonuses[] = {
    {50, "Thắng trận đầu tiên trong ngày, thưởng"},      {100, "Thắng ở 3 game khác nhau trong ngày, thưởng"},
    {300, "Thắng ở tất cả các game trong ngày, thưởng"}, {30, "Chơi trận đầu tiên trong ngày, thưởng"},
    {100, "Chơi trận thứ 10 trong ngày, thưởng"},        {1000, "Chơi trận thứ 100 trong ngày, thưởng"},
};
constexpr int kTopUpPercents[] = {0, 30, 50, 100, 150, 200, 300, 400, 500, 600, 700, 800};

template <class T, int Size>
T entryOrNone(const T (&table)[Size], int index) {
    return index >= 0 && index < Size ? table[index] : T{};
}

}  // namespace

int BonusCodes::getBonusByBonusCode(int code) {
    return entryOrNone(kDailyBonuses, code).amount;
}

std::string BonusCodes::getBonusStringByBonusCode(int code) {
    const DailyBonus bonus = entryOrNone(kDailyBonuses, code);
    return bonus.text + (" " + formatMoney(bonus.amount));
}

int BonusCodes::getNewLevelBonusMoney(int level) {
    return multiplyMoney(level / 5 + 1, 10);
}

int BonusTypes::getBonusPercent(int type) {
    return entryOrNone(kTopUpPercents, type);
}

}  // namespace pelvaro
