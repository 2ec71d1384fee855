#include "core/session/model/Badge.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/session/model/Money.h"

namespace pelvaro {
namespace {

struct Level {
    int wins;
    const char* description;
    const char* pictureWord;
};

constexpr Level kLevels[] = {
    {0, "Chưa đạt được", "none"},           {5, "Lính mới", "beginner"}, {20, "Nghiệp dư", "amateur"},
    {100, "Chuyên nghiệp", "professional"}, {500, "Cao thủ", "expert"},  {10000, "Đại cao thủ", "super"},
    {999999999, "Unreachable", "unreach"},
};

struct SpecialWinNames {
    const char* very;
    const char* fairly;
};

SpecialWinNames specialWinNames(GameId game) {
    switch (game) {
        case GameId::Phom: return {"Cao thủ \"Ù\" ", "Cao thủ \"Ăn chốt\" "};
        case GameId::Bacay: return {"Cao thủ \"10 điểm\"", "Cao thủ \"Thắng cả làng\""};
        case GameId::Xito:
        case GameId::Poker: return {"Cao thủ \"Thắng Tố Tất\"", "Cao thủ \"Thùng Phá sảnh\""};
        case GameId::TLMN: return {"Cao thủ \"Tới Trắng\"", "Cao thủ \"Thắng 3 bích cuối\""};
        case GameId::Xam: return {"Cao thủ \"Thắng báo Sâm\"", "Cao thủ ăn \"Chặt 2\""};
        case GameId::Lieng: return {"Cao thủ \"Thắng Tố Tất\"", "Cao thủ \"Sáp\""};
        case GameId::XiDzach: return {"Cao thủ \"Xì Bàng\"", "Cao thủ \"Thắng cả làng\""};
        case GameId::Maubinh:
        case GameId::NewMaubinh: return {"Cao thủ \"Sảnh rồng\"", "Cao thủ \"Báo binh\""};
        case GameId::Chan: return {"Cao thủ \"Thập thành\"", "Cao thủ \"Chì Bạch thủ\""};
        case GameId::Cotuong:
        case GameId::Coup: return {"Thắng hơn 100.000 xu", "Thắng dưới 5 phút"};
        case GameId::TLMNDemla: return {"Cao thủ \"Tới Trắng\"", "Cao thủ \"Bắt cóng cả làng\""};
        default: return {"Theo số ván thắng cực đặc biệt ", "Theo số ván thắng khá đặc biệt"};
    }
}

const char* pictureWord(BadgeCategory category) {
    if (category == BadgeCategory::VerySpecialWins) return "firstspecial";
    if (category == BadgeCategory::FairlySpecialWins) return "secondspecial";
    return "win";
}

std::string describe(const Badge& badge, char afterHeading) {
    return fmt::format("Huân chương vinh danh:{}{}\nCấp độ: {}", afterHeading, badge.getBadgeCategoryName(),
                       kLevels[badge.level].description);
}

}  // namespace

Badge Badge::create(BadgeCategory category, int count, GameId gameId) {
    const int level = getBadgeType(count);
    return {category, gameId, count, subtractMoney(kLevels[level + 1].wins, count), level};
}

int Badge::getBadgeType(int count) {
    const Level* next = std::ranges::upper_bound(kLevels, count, {}, &Level::wins);
    const bool outOfRange = next == std::begin(kLevels) || next == std::end(kLevels);
    return outOfRange ? 0 : static_cast<int>(next - kLevels) - 1;
}

std::string Badge::getBadgeCategoryName() const {
    if (category == BadgeCategory::VerySpecialWins) return specialWinNames(gameId).very;
    if (category == BadgeCategory::FairlySpecialWins) return specialWinNames(gameId).fairly;
    return "Số trận thắng ";
}

std::string Badge::getSimpleDescription() const {
    return describe(*this, ' ');
}
std::string Badge::getSimpleDescriptionForDialog() const {
    return describe(*this, '\n');
}

std::string Badge::getDetailDescription() const {
    return fmt::format("Cần thêm {} trận thắng{} nữa để đạt được huân chương mức cao hơn.", missing,
                       category == BadgeCategory::Wins ? "" : " cùng loại");
}

std::string Badge::getBadgeFileName() const {
    return fmt::format("{}_{}.png", pictureWord(category), kLevels[level].pictureWord);
}

}  // namespace pelvaro
