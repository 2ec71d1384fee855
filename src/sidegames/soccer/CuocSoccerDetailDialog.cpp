#include "sidegames/soccer/CuocSoccerDetailDialog.h"

#include "core/session/model/Format.h"
#include "sidegames/soccer/CuocLayer.h"
#include "ui/Layout.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {

std::string CuocSoccerDetailDialog::outcomeText(std::int32_t result) {
    switch (result) {
        case CuocItem::kPending: return "Chưa xử lý";
        case CuocItem::kLost: return "Thua";
        case CuocItem::kPostponed: return "Trận đấu hoãn, đã trả lại tiền";
        default: return "Tiền thắng: " + formatMoney(result);
    }
}

CuocSoccerDetailDialog::CuocSoccerDetailDialog(const soccerwire::TicketDetails& details) {
    const float d = ui::height(0.6f);
    const Vec2 c = ui::center();
    initWithBackground(kStandardPanel, 2 * d, d);

    const float font = ui::height(0.04f);
    float combined = 1;
    for (const BetTicketItem& selection : details.selections) combined *= selection.ratio;
    const float left = c.x - 0.93f * d;
    ui::label(*this, details.kind == CuocItem::kSingle ? "Cược Đơn" : "Cược Xiên", ui::height(0.06f),
              Face::Bold)
        .at(c.x - d / 2, c.y + 0.3f * d);
    ui::label(*this, "Tiền cược: " + formatMoney(details.stake), font).anchor(0, 0).at(left, c.y + 0.1f * d);
    ui::label(*this, "Tỷ lệ chung: " + FloatToString(combined), font).anchor(0, 0).at(left, c.y);
    ui::label(*this, outcomeText(details.result), font)
        .color(colors::kYellow)
        .anchor(0, 0)
        .at(left, c.y - 0.1f * d)
        .maxWidth(0.9f * d);
    auto ok = CommonButton::create("Đồng ý", [this] { cancelCallback(); });
    add(ok).at(c.x - d / 2, c.y - d / 2 + 0.7f * ok->getHeight());

    const Size row{d, std::min(ui::height(0.2f), ui::width(0.12f))};
    std::vector<Ref<Node>> rows;
    for (const BetTicketItem& selection : details.selections)
        rows.push_back(make<KeoDetailCell>(selection.title, 0, selection.keoId, selection.ratio, row.width,
                                           row.height, false));
    auto list = add(GXMultiColumnTableView::create({d, 0.96f * d})).at(c.x - 0.02f * d, c.y - 0.48f * d);
    list->setCells(std::move(rows), row);
}

}  // namespace pelvaro
