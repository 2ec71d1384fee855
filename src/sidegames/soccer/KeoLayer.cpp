#include "sidegames/soccer/KeoLayer.h"

#include <algorithm>

#include "core/session/model/Format.h"
#include "ui/Layout.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

constexpr int kFaceTag = 10;
constexpr Color kMarkTint{150, 150, 150};
constexpr int kMarkOpacity = 150;

}  // namespace

KeoLayoutNode::KeoLayoutNode(const std::string& name, const std::string& ratio, float width, float height) {
    add(Scale9Sprite::create("avatar_border.png", {width, 1.5f * height}))->setCapInsets({10, 10, 60, 60});
    // Over the dark frame, light enough to be seen and faint enough for the texts to read.
    mark_ = ui::picture(*this, "lode_cell.png")
                .stretch(width, 1.5f * height)
                .color(kMarkTint)
                .opacity(kMarkOpacity)
                .hidden();
    // Inside the frame's gold edge, so that neither text touches it, and a long name narrows rather than
    // running into the ratio.
    constexpr float kReach = 0.42f;
    auto ratioLabel =
        ui::label(*this, ratio, height).color(colors::kYellow).anchor(1, 0.5f).at(kReach * width, 0);
    const float room = 2 * kReach * width - ratioLabel->getScaledSize().width - 0.3f * height;
    ui::label(*this, name, height).anchor(0, 0.5f).at(-kReach * width, 0).maxWidth(room);
}

void KeoLayoutNode::select(bool selected) {
    mark_->setVisible(selected);
}

bool KeoLayoutNode::isSelected() const {
    return mark_->isVisible();
}

KeoLayer::KeoLayer(ISelectKeoView& listener)
    : listener_(&listener), cell_{ui::width(0.22f), std::min(ui::height(0.1f), ui::width(0.06f))} {
    ratios_.fill(-1);
}

void KeoLayer::initKeo(const std::vector<KeoItem>& odds) {
    ratios_.fill(-1);
    for (const KeoItem& odd : odds)
        if (odd.id >= 0 && odd.id < soccer::kBetTypes) ratios_[odd.id] = odd.ratio;

    cells_.clear();
    selected_ = -1;
    for (const soccer::GridCell& place : soccer::arrangeKeoGrid(ratios_)) {
        auto cell = make<Node>();
        cell->setContentSize(cell_);
        cell->setTag(place.value);
        if (place.value == soccer::kHeaderCell) {
            ui::picture(*cell, "header_center_pressed.png")
                .stretch(1.05f * cell_.width, cell_.height)
                .centered();
            if (const std::string label = soccer::groupLabelAt(place.position); !label.empty()) {
                cell->setZOrder(1);  // over the next header cell, which its text may reach
                ui::label(*cell, label, cell_.height / 2, Face::Bold)
                    .anchor(0, 0.5f)
                    .at(0.2f * cell_.height, cell_.height / 2);
            }
        } else if (place.value >= 0) {
            cell->add(KeoLayoutNode::create(soccer::getKeoName(place.value),
                                            FloatToString(ratios_[place.value]), cell_.width,
                                            cell_.height / 2))
                .centered()
                .tag(kFaceTag);
        }
        cells_.push_back(cell);
    }

    removeAllChildren();
    grid_ =
        add(GXMultiColumnTableView::create({3 * cell_.width + 1, ui::height() - ui::height() / 8})).at(0, 0);
    grid_->setCellTouchedCallback([this](int index) { tableCellTouched(index); });
    grid_->setCells(cells_, cell_);
}

KeoLayoutNode* KeoLayer::faceAt(int index) const {
    if (index < 0 || index >= std::ssize(cells_)) return nullptr;
    return cells_[index]->getChildByTag<KeoLayoutNode>(kFaceTag);
}

void KeoLayer::setSelectedKeoId(int keoId) {
    if (keoId < 0) return;
    const auto found = std::ranges::find(cells_, keoId, &Node::getTag);
    if (found == cells_.end()) return;
    removeSelectedKeo();
    selected_ = static_cast<int>(found - cells_.begin());
    faceAt(selected_)->select(true);
}

void KeoLayer::removeSelectedKeo() {
    if (KeoLayoutNode* face = faceAt(selected_)) face->select(false);
    selected_ = -1;
}

void KeoLayer::tableCellTouched(int index) {
    if (!faceAt(index)) return;  // a header or an empty place
    const int previous = selected_;
    if (KeoLayoutNode* face = faceAt(previous)) {
        const int keoId = cells_[previous]->getTag();
        face->select(false);
        selected_ = -1;
        if (listener_) listener_->selectKeo(keoId, ratios_[keoId], false);
    }
    if (index == previous) return;
    selected_ = index;
    faceAt(index)->select(true);
    const int keoId = cells_[index]->getTag();
    if (listener_) listener_->selectKeo(keoId, ratios_[keoId], true);
}

int KeoLayer::getSelectedKeoId() const {
    return faceAt(selected_) ? cells_[selected_]->getTag() : -1;
}

}  // namespace pelvaro
