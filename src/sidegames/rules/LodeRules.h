#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The bet types of "Chọn số" and the checks made before a ticket is offered a stake.
namespace pelvaro::lode {

enum class PickerKind { Grid100, Grid10, Typed };

struct BetType {
    const char* name;
    const char* payout;
    /// What the winnings are, stake times this.
    double ratio;
    PickerKind picker;
    /// Exactly this many numbers; 0 allows 1 to `kMaxNumbers`.
    int exactNumbers;
};

inline constexpr int kTypes = 9;
inline constexpr int kMaxNumbers = 10;
inline constexpr int kStakeStep = 500;

inline constexpr std::array<BetType, kTypes> kBetTypes = {{
    {"Lô", "(1 ăn 3.4)", 3.4, PickerKind::Grid100, 0},
    {"Xiên 2", "(1 ăn 10.0)", 10, PickerKind::Grid100, 2},
    {"Xiên 3", "(1 ăn 40.0)", 40, PickerKind::Grid100, 3},
    {"Xiên 4", "(1 ăn 100.0)", 100, PickerKind::Grid100, 4},
    {"Lô 3 càng", "(1 ăn 30.0)", 30, PickerKind::Typed, 0},
    {"Đề", "(1 ăn 70.0)", 70, PickerKind::Grid100, 0},
    {"Đề đầu", "(1 ăn 7.0)", 7, PickerKind::Grid10, 0},
    {"Đề cuối", "(1 ăn 7.0)", 7, PickerKind::Grid10, 0},
    {"Đề 3 càng", "(1 ăn 450.0)", 450, PickerKind::Typed, 0},
}};

/// An empty name outside 0..8.
std::string getTypeName(int type);
/// "07" for 7 in two digits.
std::string formatLodeNumber(int number, int digits);

/// Why one more number may not be picked on the grid, if it may not.
std::optional<std::string> refuseMore(int type, int selected);

/// Either the refusal to show, or the highest stake per number that the slider offers.
struct StakeOffer {
    std::string refusal;
    int maximum = 0;
};
/// For a grid of `selected` numbers, with `money` and the type's highest stake per number.
StakeOffer offerForGrid(int type, int selected, std::int64_t money, std::int32_t typeMaximum);
/// Cuts the typed text at every comma, keeping empty pieces.
std::vector<std::string> splitTyped(const std::string& text);
/// For typed numbers: `numbers` is what `splitTyped` gave.
StakeOffer offerForTyped(const std::string& text, std::int64_t money, std::int32_t typeMaximum);

}  // namespace pelvaro::lode
