#include "core/session/model/Badge.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/session/model/Money.h"

namespace pelvaro {
namespace {

/// Wins needed to reach each level; the last entry is the level that no one reaches.
constexpr std::array<int, 7> kLevelWins = {0, 5, 20, 100, 500, 10000, 999999999};
constexpr std::array<const char*, 7> BADGE_DESC = {
    "Chưa đạt được", "Lính mới", "Nghiệp dư", "Chuyên nghiệp", "Cao thủ", "Đại cao thủ", "Unreachable",
};
/// The level's word in the badge's picture name.
constexpr std::array<const char*, 7> BADGE_FILE_NAME = {
    "none", "beginner", "amateur", "professional", "expert", "super", "unreach",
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
                       BADGE_DESC[badge.level]);
}

}  // namespace

Badge Badge::create(BadgeCategory category, int count, GameId gameId) {
    const int level = getBadgeType(count);
    return {category, gameId, count, subtractMoney(kLevelWins[level + 1], count), level};
}

int Badge::getBadgeType(int count) {
    const auto next = std::ranges::upper_bound(kLevelWins, count);
    const bool outOfRange = next == kLevelWins.begin() || next == kLevelWins.end();
    return outOfRange ? 0 : static_cast<int>(next - kLevelWins.begin()) - 1;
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
    return fmt::format("{}_{}.png", pictureWord(category), BADGE_FILE_NAME[level]);
}

}  // namespace pelvaro
