/*
 * Names the soccer bet types, arranges the offered ones in a grid, and does the sums and checks of
 * a coupon. A bet type's id is its index in the names and in the ratios, and the groups and the
 * layout are written in the same ids, so a change in numbering has to reach all of them. Combined
 * ratios are reckoned in single precision and cut to hundredths; stakes and wins are whole
 * numbers. No function keeps state between calls.
 */
#include "sidegames/rules/SoccerRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/session/model/MurmurHash.h"

namespace pelvaro::soccer {
namespace {

// clang-format off
constexpr const char* kKeoName[kBetTypes] = {
    "1 Thắng", "Hòa", "2 Thắng",
    "1 Thắng", "Hòa", "2 Thắng",
    "Trên 0.5", "Trên 1.5", "Trên 2.5", "Trên 3.5", "Trên 4.5", "Trên 5.5", "Trên 6.5",
    "Dưới 0.5", "Dưới 1.5", "Dưới 2.5", "Dưới 3.5", "Dưới 4.5", "Dưới 5.5", "Dưới 6.5",
    "1-0", "2-0", "2-1", "3-0", "3-1", "3-2", "4-0", "4-1", "4-2", "4-3", "5-0", "5-1", "5-2", "5-3", "5-4",
    "6-0", "6-1", "6-2",
    "0-0", "1-1", "2-2", "3-3", "4-4",
    "0-1", "0-2", "1-2", "0-3", "1-3", "2-3", "0-4", "1-4", "2-4", "3-4", "0-5", "1-5", "2-5", "3-5", "4-5",
    "0-6", "1-6", "2-6",
    "1(-3.5)", "1(-3)", "1(-2.5)", "1(-2)", "1(-1.5)", "1(-1)", "1(-0.5)", "1(0)", "1(+0.5)", "1(+1)",
    "1(+1.5)", "1(+2)", "1(+2.5)", "1(+3)", "1(+3.5)",
    "2(-3.5)", "2(-3)", "2(-2.5)", "2(-2)", "2(-1.5)", "2(-1)", "2(-0.5)", "2(0)", "2(+0.5)", "2(+1)",
    "2(+1.5)", "2(+2)", "2(+2.5)", "2(+3)", "2(+3.5)",
};
// clang-format on

/// The first id of each group, and its text.
struct Group {
    int first;
    const char* name;
};
// A group runs up to the first id of the next. The last entry is a sentinel: its 91 lies above
// each valid id and ends the search in `getGroupName`.
constexpr Group kGroups[] = {{0, "Kết quả Hiệp 1"}, {3, "Kết quả cả trận"}, {6, "Tổng số bóng"},
                             {20, "Tỉ số bóng"},    {61, "Chấp bóng"},      {kBetTypes, ""}};

// Worked out at compile time. Five header rows and 1 + 1 + 7 + 5 + 13 + 15 rows of bets fill the
// 47 exactly. One row more would write past the array and fail to compile; one fewer would leave
// zeros, which read as bet type 0.
constexpr auto kLayout = [] {
    std::array<int, kGridRows * kGridColumns> cells{};
    int at = 0;
    const auto row = [&](int a, int b, int c) {
        cells[at++] = a;
        cells[at++] = b;
        cells[at++] = c;
    };
    const auto header = [&] { row(kHeaderCell, kHeaderCell, kHeaderCell); };
    header();
    row(0, 1, 2);
    header();
    row(3, 4, 5);
    header();
    // Over and under of the same total share a row: 6 "Trên 0.5" stands beside 13 "Dưới 0.5".
    for (int k = 0; k < 7; ++k) row(6 + k, 13 + k, kEmptyCell);
    header();
    // A score, a draw and the mirrored score: 20 "1-0", 38 "0-0", 43 "0-1". There are only five
    // draws, so the 13 rows that follow leave the middle empty.
    for (int k = 0; k < 5; ++k) row(20 + k, 38 + k, 43 + k);
    for (int k = 0; k < 13; ++k) row(25 + k, kEmptyCell, 48 + k);
    header();
    // The second side counts down so that opposite handicaps meet: 61 "1(-3.5)" beside 90
    // "2(+3.5)".
    for (int k = 0; k < 15; ++k) row(61 + k, 90 - k, kEmptyCell);
    return cells;
}();

/// Where the group labels of the grid stand; the odds grid words two of them unlike the coupon.
struct Label {
    int position;
    const char* text;
};
// A position is the row times 3, so the header in row 12 is 36 and the one in row 31 is 93. Adding
// rows to the layout moves these numbers.
constexpr Label kGridLabels[] = {{0, "Kết quả hiệp 1"},
                                 {6, "Kết quả cả trận"},
                                 {12, "Tổng số bóng"},
                                 {36, "Tỷ số bóng"},
                                 {93, "Chấp bóng"}};

bool isValid(int id) {
    return id >= 0 && id < kBetTypes;
}

/// A float cut toward zero, held inside the range of the result.
std::int64_t truncated(float value, std::int64_t most) {
    if (!(value > 0)) return 0;  // NaN too
    // Tested before the cast, because converting a float that is out of range is undefined. The
    // 32-bit maximum becomes 2^31 as a float, so whatever is below it fits.
    if (value >= static_cast<float>(most)) return most;
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::string getKeoName(int id) {
    return isValid(id) ? kKeoName[id] : "";
}

std::string getGroupName(int id) {
    if (!isValid(id)) return "";
    // For id 25 the search passes 3, 6 and 20 and stops before 61, which gives the group that
    // starts at 20.
    const Group* group = kGroups;
    while (group[1].first <= id) ++group;
    return group->name;
}

const std::array<int, kGridRows * kGridColumns>& keoGridLayout() {
    return kLayout;
}

std::vector<GridCell> arrangeKeoGrid(const std::array<float, kBetTypes>& ratios) {
    // A copy, since cells are overwritten below and `kLayout` is shared by all calls.
    std::array<int, kGridRows* kGridColumns> layout = kLayout;
    for (int& value : layout)
        if (isValid(value) && ratios[value] < 0) value = kEmptyCell;
    std::vector<GridCell> cells;
    for (int row = 0; row < kGridRows; ++row) {
        const int* first = &layout[row * kGridColumns];
        // Only a row with three empty places goes. A header holds -1, not -2, and stays even when
        // its whole group has vanished.
        if (first[0] == kEmptyCell && first[1] == kEmptyCell && first[2] == kEmptyCell) continue;
        // The position is that of the full layout, not of the shortened list, so `groupLabelAt`
        // still finds its labels after rows have gone.
        for (int column = 0; column < kGridColumns; ++column)
            cells.push_back({first[column], row * kGridColumns + column});
    }
    return cells;
}

std::string groupLabelAt(int position) {
    for (const Label& label : kGridLabels)
        if (label.position == position) return label.text;
    return "";
}

float getTylechung(const std::vector<float>& ratios) {
    // Starting at 1 makes an empty coupon come to 1, which `shownTylechung` then shows as 0.
    float product = 1.0f;
    for (const float ratio : ratios) product *= ratio;
    // In single precision, as the server reckons: a lone 2.10 comes to 2.09.
    const float hundredths = product * 100.0f;
    // Cut, not rounded: 1.5 times 2.25 is 3.375, so 337.5 hundredths become 337 and the result
    // 3.37.
    const auto whole = static_cast<float>(truncated(hundredths, std::numeric_limits<std::int32_t>::max()));
    return whole / 100.0f;
}

float shownTylechung(float ratio) {
    return ratio <= 1 ? 0 : ratio;
}

std::optional<std::int64_t> parseStake(std::string_view text) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / 10;
    std::int64_t stake = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // The cap is tested before multiplying, so a long row of digits can't overflow. An empty
        // text never enters the loop and gives 0.
        stake = stake >= kMost ? kMost : stake * 10 + (c - '0');
    }
    return stake;
}

std::optional<std::int64_t> possibleWin(std::string_view stakeText, float ratio) {
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    const std::optional<std::int64_t> stake = parseStake(stakeText);
    // A stake that saturated is no longer the one typed.
    if (!stake || *stake >= kMost / 10) return std::nullopt;
    // The ratio is a whole number of hundredths, which the product takes exactly.
    const auto hundredths = static_cast<__int128>(std::llround(static_cast<double>(ratio) * 100));
    // In 128 bits the product can't overflow before it is divided. 1,005 at 2.09 gives 210,045 /
    // 100, cut to 2,100.
    const __int128 win = *stake * hundredths / 100;
    if (win > kMost) return std::nullopt;
    return static_cast<std::int64_t>(std::max<__int128>(win, 0));
}

StakeCheck checkStake(int rows, std::string_view stakeText, std::int64_t money) {
    // The first failing check supplies the text. An empty stake parses as 0, so it is refused as
    // too small, not as no number.
    if (rows <= 0) return {"Bạn chưa chọn kèo."};
    const auto stake = parseStake(stakeText);
    if (!stake) return {"Số tiền đặt phải là số nguyên!"};
    if (*stake < kLeastStake) return {"Bạn phải cược ít nhất 500$."};
    // The upper bound also guards the cast below, as the stake is handed on in 32 bits.
    if (money < *stake || *stake > std::numeric_limits<std::int32_t>::max())
        return {"Bạn không đủ tiền đặt cược."};
    return {{}, static_cast<std::int32_t>(*stake)};
}

std::string couponHeading(int rows) {
    if (rows <= 0) return "Chưa chọn kèo";
    if (rows == 1) return "Cược đơn";
    return "Cược xiên (" + std::to_string(rows) + ")";
}

// The name depends on the address alone, so the same address leads to the same file each time.
std::string pictureFileName(std::string_view url) {
    return "image_" + std::to_string(murmurHash2(url)) + ".png";
}

}  // namespace pelvaro::soccer
