/*
 * Builds the table of a player's achievements, one row per record in the order given. The layer
 * keeps the records and makes all the rows in its constructor; nothing is refreshed later. A row
 * lays itself out once, in fractions of the height it is handed, and uses the list again only when
 * a badge is tapped, to put a dialog on it.
 */
#include "social/profile/ThanhtichLayer.h"

#include <fmt/format.h>

#include "core/session/model/Format.h"
#include "engine/TableView.h"
#include "social/profile/BadgeDetailDialog.h"
#include "ui/Ui.h"

namespace pelvaro {
namespace {

constexpr int kUnrankedAbove = 1'000'000;
constexpr Color kCaptionGreen{120, 230, 120};

// The limit itself still counts as ranked: 1,000,000 is shown as a number, while 1,000,001 and -1
// both give the unranked text.
std::string rankText(int rank) {
    if (rank > kUnrankedAbove || rank < 0) return "Không xếp hạng";
    return "Hạng: " + formatNumber(rank);
}

}  // namespace

float ThanhtichLayer::rowHeight() {
    return ui::height(0.35f);
}

ThanhtichLayer::ThanhtichLayer(std::vector<PlayerAchievement> achievements)
    : achievements_(std::move(achievements)) {
    std::vector<Ref<Node>> rows;
    // The parameter has been moved into achievements_ and is empty by now, so the rows must be
    // built from the member.
    for (std::size_t index = 0; index < achievements_.size(); ++index) {
        auto row = make<ThanhTichTableCell>(*this, achievements_[index], rowHeight());
        row->setTag(static_cast<int>(index));
        rows.push_back(std::move(row));
    }
    list_ = add(TableView::create({ui::width(), ui::height() - ui::height() / 8}));
    list_->setCells(std::move(rows), {ui::width(), rowHeight()});
}

std::string ThanhTichTableCell::formatLevel(int level, int percent) {
    return fmt::format("{} + {}%", level, percent);
}

ThanhTichTableCell::ThanhTichTableCell(ThanhtichLayer& list, const PlayerAchievement& achievement, float r) {
    const float width = ui::width();
    setContentSize({width, r});
    const float header = 0.3f * r;
    ui::picture(*this, "header_bg.png").stretch(width, header).at(width / 2, r - header / 2);
    ui::label(*this, getGameName(achievement.getGameId()), 0.18f * r, Face::Bold)
        .anchor(0, 0.5f)
        .at(0.1f * r, r - header / 2);
    ui::picture(*this, getGameIconFileName(achievement.getGameId()))
        .fitWidth(0.6f * r)
        .at(0.4f * r, 0.38f * r);

    const float font = 0.13f * r;
    const std::pair<const char*, std::string> lines[] = {
        {"Level:", formatLevel(achievement.getLevel(), achievement.getPercent())},
        {"Thắng:", formatNumber(achievement.getWinCount())},
        {"Thua:", formatNumber(achievement.getGameCount() - achievement.getWinCount())},
        {"Lãi nhất:", formatMoney(achievement.getBestHand())},
    };
    // With r = 100 the font is 13 and the step 14.95, so the four lines sit at 60, 45.05, 30.1 and
    // 15.15, below the header, which ends at 70.
    float y = 0.6f * r;
    for (const auto& [caption, value] : lines) {
        ui::label(*this, caption, font).color(kCaptionGreen).anchor(0, 0.5f).at(0.8f * r, y);
        ui::label(*this, value, font).anchor(0, 0.5f).at(1.4f * r, y);
        y -= 1.15f * font;
    }
    ui::label(*this, rankText(achievement.getRank()), 0.15f * r, Face::Bold)
        .color(colors::kYellow)
        .anchor(1, 0.5f)
        .at(width - 0.1f * r, r - header / 2);

    const auto& badges = achievement.getBadges();
    for (std::size_t i = 0; i < badges.size() && i < 3; ++i) {
        const Badge badge = badges[i];
        Weak<ThanhtichLayer> owner(&list);
        auto button = add(MenuItemImage::create(badge.getBadgeFileName(), {}, [owner, badge] {
            if (owner) owner->addChild(make<BadgeDetailDialog>(badge), zorder::kDialog);
        }));
        // Slots count from the right edge: badges 0, 1 and 2 are centred 1.17, 0.78 and 0.39 of r
        // from it. With fewer than three badges the rightmost slots stay empty.
        button.fitWidth(0.3f * r).at(width - static_cast<float>(3 - i) * 1.3f * 0.3f * r, 0.38f * r);
    }
    ui::bar(*this, {width, 1}, colors::kGray).at(width / 2, 0.5f);
}

}  // namespace pelvaro
