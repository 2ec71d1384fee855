/*
 * Ranks a player by money against rising thresholds and turns the rank into a title.
 */
#include "core/session/model/PlayerClassifier.h"

#include <algorithm>

namespace pelvaro {
namespace {

constexpr int kThresholds[] = {50'000, 500'000, 5'000'000, 50'000'000};
constexpr const char* kTitles[] = {"Tá điền", "Phú nông", "Địa chủ", "Đại gia"};

}  // namespace

int PlayerClassifier::getPlayerClass(int money) {
    // Counts the thresholds not above the money, so 49,999 is class 0 and exactly 50,000 is class
    // 1. The thresholds must stay sorted.
    return static_cast<int>(std::ranges::upper_bound(kThresholds, money) - kThresholds);
}

std::string PlayerClassifier::getDisplayNameByClass(int playerClass) {
    return playerClass >= 0 && playerClass < std::ssize(kTitles) ? kTitles[playerClass] : "V.I.P";
}

std::string PlayerClassifier::getDisplayName(int money) {
    return getDisplayNameByClass(getPlayerClass(money));
}

}  // namespace pelvaro
