/*
 * Turns a list of drop records into a scrolling table with one row per record, in the order given.
 * The constructor derives its sizes from the screen height, has initIconList build each row as a
 * node and hands the nodes to the table. The records themselves are not kept, so showing newer
 * ones takes a new layer.
 */
#include "sidegames/dropword/LogLayer.h"

#include "core/session/model/Format.h"
#include "core/session/model/GameId.h"
#include "engine/Clock.h"
#include "engine/TableView.h"
#include "ui/Layout.h"
#include "ui/kit/CMCryptoUtil.h"

namespace pelvaro {
namespace {

// The kind has two roles: two values mark prizes of their own, and any other is read as the id of
// the game in which the amount was won.
std::string prizeLine(const DropWordHistory& record) {
    switch (record.kind) {
        case DropWordHistory::kGiftPrize:
            return "Gửi " + CMCryptoUtil::decrypt("Ph0wMi8oKT0DYhU9OC1nZw==") + " mệnh giá " +
                   formatMoney(record.amount);
        case DropWordHistory::kTopUpPrize:
            return "Nạp " + CMCryptoUtil::decrypt("Ph0wMi8oKT0DYhU9OC1nZw==") + " mệnh giá " +
                   formatMoney(record.amount);
        default:
            return "Đã thắng " + formatMoney(record.amount) + " trong game " +
                   getGameName(static_cast<GameId>(record.kind));
    }
}

}  // namespace

// Both later sizes are derived from cellHeight_, so it must stay declared first: members are
// initialised in declaration order. On a screen 1000 high a row is 150, its icon 120 and its text
// 45.
LogLayer::LogLayer(const std::vector<DropWordHistory>& records)
    : cellHeight_(0.15f * ui::height()), iconSize_(0.8f * cellHeight_), fontSize_(0.3f * cellHeight_) {
    std::vector<Ref<Node>> cells;
    for (int index = 0; index < std::ssize(records); ++index)
        cells.push_back(initIconList(records[index], index));
    auto list = add(TableView::create({ui::width(), ui::height(7.0f / 8)})).at(0, 0);
    list->setCells(std::move(cells), {ui::width(), cellHeight_});
}

Ref<LogLayer> LogLayer::create(const std::vector<DropWordHistory>& records) {
    return make<LogLayer>(records);
}

Ref<Node> LogLayer::initIconList(const DropWordHistory& record, int index) const {
    auto cell = make<Node>();
    cell->setContentSize({ui::width(), cellHeight_});
    cell->setTag(index);
    ui::picture(*cell, "icon_event.png").fitHeight(iconSize_).at(0.6f * iconSize_, cellHeight_ / 2);

    // The upper line reads on from one label to the next.
    float x = 1.2f * iconSize_;
    const float upper = 0.6f * cellHeight_;
    const std::pair<std::string, Color> pieces[] = {{formatPlayerName(record.playerName), colors::kYellow},
                                                    {" vừa trúng chữ ", colors::kWhite},
                                                    {record.letter, colors::kYellow}};
    for (const auto& [text, color] : pieces) {
        auto label = ui::label(*cell, text, fontSize_, Face::Bold).anchor(0, 0.5f).color(color).at(x, upper);
        x += label->getContentSize().width;
    }
    // The age is worked out once, when the row is built, and does not advance while the list is
    // open.
    ui::label(*cell, getRemainingDateString(wallclock::millis() - record.time), fontSize_)
        .anchor(1, 0.5f)
        .at(0.97f * ui::width(), upper);
    ui::label(*cell, prizeLine(record), fontSize_).anchor(0, 0).at(1.2f * iconSize_, 0.1f * cellHeight_);
    ui::bar(*cell, {ui::width(), 1}).opacity(80).at(ui::width(0.5f), 0.5f);
    return cell;
}

}  // namespace pelvaro
