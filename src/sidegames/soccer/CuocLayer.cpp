#include "sidegames/soccer/CuocLayer.h"

#include <algorithm>

#include "core/net/requests/SideGameRequests.h"
#include "core/session/model/Format.h"
#include "sidegames/rules/SoccerRules.h"
#include "ui/Layout.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {

KeoDetailCell::KeoDetailCell(const std::string& title, int matchId, int keoId, float ratio, float width,
                             float height, bool removable)
    : matchId_(matchId), keoId_(keoId), ratio_(ratio) {
    const float w = width;
    const float h = height;
    setContentSize({w, h});
    ui::picture(*this, "green.png").stretch(0.96f * w, 0.96f * h).at(w / 2, h / 2);
    const float font = 0.2f * h;
    const float textWidth = w - (removable ? 0.55f * h : 0.2f * h);
    // Clear of the slip's gold edge, which lies inside the cell by the picture's margin.
    const float left = 0.02f * w + 0.1f * h;
    ui::label(*this, title, font, Face::Bold).anchor(0, 0.5f).at(left, 0.8f * h).maxWidth(textWidth - left);
    ui::label(*this, soccer::getGroupName(keoId), font).anchor(0, 0.5f).at(left, 0.5f * h);
    ui::label(*this, soccer::getKeoName(keoId), font).anchor(0, 0.5f).at(left, 0.2f * h);
    ui::label(*this, FloatToString(ratio), font).anchor(1, 0.5f).at(w - 0.2f * h, 0.2f * h);
    if (removable) {
        ui::button(*this, "closebutton.png", {}, [this] { removeCallback(); })
            .fitWidth(0.35f * h)
            .anchor(1, 1)
            .at(w - 0.05f * h, 0.95f * h);
    }
}

void KeoDetailCell::removeCallback() {
    if (listener_) listener_->removeKeo(matchId_, keoId_);
}

CuocLayer::CuocLayer(Weak<IRemoveKeoView> listener)
    : listener_(std::move(listener)), row_{ui::width(0.34f), std::min(ui::height(0.2f), ui::width(0.12f))} {
    heading_ = ui::label(*this, {}, ui::height(0.05f), Face::Bold)
                   .color(colors::kYellow)
                   .at(ui::point(0.84f, 0.92f));
    list_ = add(GXMultiColumnTableView::create({row_.width, ui::height(0.53f)})).at(ui::point(0.66f, 0.34f));
    reload();
}

bool CuocLayer::addKeo(const std::string& title, int matchId, int keoId, float ratio) {
    if (getNumberOfKeo() >= kMaxRows) return false;
    auto row = make<KeoDetailCell>(title, matchId, keoId, ratio, row_.width, row_.height, true);
    row->setListener(this);
    rows_.push_back(std::move(row));
    reload();
    return true;
}

void CuocLayer::removeKeo(int matchId, int keoId) {
    onlyRemoveKeo(matchId, keoId);
    if (listener_) listener_->removeKeo(matchId, keoId);
}

void CuocLayer::onlyRemoveKeo(int matchId, int keoId) {
    const auto found = std::ranges::find_if(rows_, [&](const Ref<KeoDetailCell>& row) {
        return row->getMatchId() == matchId && row->getKeoId() == keoId;
    });
    if (found == rows_.end()) return;
    rows_.erase(found);
    reload();
}

void CuocLayer::removeAllKeo() {
    for (auto rows = std::exchange(rows_, {}); !rows.empty(); rows.pop_back())
        if (listener_) listener_->removeKeo(rows.back()->getMatchId(), rows.back()->getKeoId());
    reload();
}

int CuocLayer::findKeoId(int matchId) const {
    const auto found = std::ranges::find(rows_, matchId, &KeoDetailCell::getMatchId);
    return found == rows_.end() ? -1 : (*found)->getKeoId();
}

float CuocLayer::getTylechung() const {
    std::vector<float> ratios;
    for (const auto& row : rows_) ratios.push_back(row->getRatio());
    return soccer::getTylechung(ratios);
}

void CuocLayer::betCuoc(std::int32_t stake) const {
    std::vector<SoccerBetLine> lines;
    for (const auto& row : rows_) lines.push_back({row->getMatchId(), row->getKeoId()});
    send<GetBetFootballCommand>(stake, lines);
}

void CuocLayer::reload() {
    list_->setCells({rows_.begin(), rows_.end()}, row_);
    heading_->setString(soccer::couponHeading(getNumberOfKeo()));
}

}  // namespace pelvaro
