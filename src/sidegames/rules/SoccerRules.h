#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bet types of soccer prediction, the grid that arranges them, and the coupon's sums and checks.
namespace pelvaro::soccer {

inline constexpr int kBetTypes = 91;
inline constexpr int kLeastStake = 500;

/// "1 Thắng", "Trên 2.5", "2-1", "1(-0.5)"; empty outside 0..90.
std::string getKeoName(int id);
/// "Kết quả cả trận", "Tỉ số bóng"; empty outside 0..90.
std::string getGroupName(int id);

/// The grid of odds: three columns; a header row, an empty place, or a bet type.
inline constexpr int kGridColumns = 3;
inline constexpr int kGridRows = 47;
inline constexpr int kHeaderCell = -1;
inline constexpr int kEmptyCell = -2;
const std::array<int, kGridRows * kGridColumns>& keoGridLayout();

struct GridCell {
    /// A bet type, `kHeaderCell` or `kEmptyCell`.
    int value;
    /// Where it stands in the whole layout.
    int position;
};
/// The places of the grid for the offered ratios (indexed by bet type, negative when not offered): the rows
/// of bet types that are not offered vanish, the header rows stay.
std::vector<GridCell> arrangeKeoGrid(const std::array<float, kBetTypes>& ratios);
/// The label that a header cell carries at this place of the layout; empty for the others.
std::string groupLabelAt(int position);

/// The product of the ratios, cut (not rounded) to two decimals; 1 for none.
float getTylechung(const std::vector<float>& ratios);
/// What a combined ratio of at most 1 shows: 0.
float shownTylechung(float ratio);
/// The stake text as the stake, with anything that is not a digit giving nothing; too large a stake
/// saturates.
std::optional<std::int64_t> parseStake(std::string_view text);
/// The stake times the ratio, cut to a whole number; 0 for an empty stake, nothing for a stake that is no
/// number or a win beyond any amount.
std::optional<std::int64_t> possibleWin(std::string_view stakeText, float ratio);

/// Why the coupon may not be bet as it stands, or the stake to bet.
struct StakeCheck {
    std::string refusal;
    std::int32_t stake = 0;
};
StakeCheck checkStake(int rows, std::string_view stakeText, std::int64_t money);

/// The coupon's heading for that many rows.
std::string couponHeading(int rows);

/// The file name of a downloaded picture: "image_" + the signed hash of its address + ".png".
std::string pictureFileName(std::string_view url);

}  // namespace pelvaro::soccer
