/*
 * Holds the list of bet types and the two pickers that turn a choice of numbers and a stake into a
 * bet. The type list only reports the tapped type to its listener. In a picker the button calls
 * datcuocCallback, which gets a refusal or a maximum stake from the lode rules and passes it to
 * offerStake. That shows either a toast or a slider, and the bet is sent only when the slider's
 * stake comes back through returnValue. The chosen numbers wait in the picker in the meantime.
 */
#include "sidegames/lottery/LodePickers.h"

#include "core/net/requests/SideGameRequests.h"
#include "core/session/SessionManager.h"
#include "sidegames/lottery/LodeScreen.h"
#include "sidegames/rules/LodeRules.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/dialogs/BitmapScrollBar.h"
#include "ui/kit/CMEditBox.h"
#include "ui/widgets/BitmapToast.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

constexpr Color kChosenTint{0, 174, 229};
constexpr int kNumberLabelTag = 1;
constexpr int kCellPictureTag = 2;
constexpr int kTypedLength = 100;

std::int64_t money() {
    return SessionManager::getInstance().getPlayer().money;
}

// The type is used directly as an index, so it must be a valid bet type; LodeScreen checks the
// range before it makes a picker.
std::int32_t typeMaximum(int type) {
    return SessionManager::getInstance().maxLotteryStakes[static_cast<std::size_t>(type)];
}

/// A grid under the header, a quarter of its height left for the button below it.
Ref<GXMultiColumnTableView> addGrid(Node& parent, std::vector<Ref<Node>> cells, Size cell) {
    // The grid runs from one eighth to seven eighths of the screen's height, which leaves an
    // eighth for the header and an eighth for the button.
    auto grid = parent.add(GXMultiColumnTableView::create({ui::width(), ui::height(0.75f)}))
                    .at(0, ui::height(0.125f))
                    .get();
    grid->setCells(std::move(cells), cell);
    return refOf(grid);
}

}  // namespace

ChooseLodeTypeLayer::ChooseLodeTypeLayer(IChooseLodeType& listener) : listener_(&listener) {
    const Size cell{ui::width(0.25f), ui::height(0.2f)};
    std::vector<Ref<Node>> cells;
    // Cells are added in type order and tagged with the same number, so a cell's place in the grid
    // is also its bet type.
    for (int type = 0; type < lode::kTypes; ++type) cells.push_back(makeCell(type, cell));
    auto grid = addGrid(*this, std::move(cells), cell);
    grid->setCellTouchedCallback([this](int type) {
        // The listener is held weakly, so it is tested before each use.
        if (listener_) listener_->selectLodeType(type);
    });

    auto menu = add(Menu::create()).at(0, 0);
    auto statistics = CommonButton::create("Thống kê", [this] {
        if (listener_) listener_->selectLodeType(IChooseLodeType::kStatistics);
    });
    menu->add(statistics).at(ui::width(0.5f), 0.7f * statistics->getHeight());
}

Ref<ChooseLodeTypeLayer> ChooseLodeTypeLayer::create(IChooseLodeType& listener) {
    return make<ChooseLodeTypeLayer>(listener);
}

Ref<Node> ChooseLodeTypeLayer::makeCell(int type, Size cell) const {
    auto node = make<Node>();
    node->setContentSize(cell);
    node->setTag(type);
    // On the red face, where the yellow payout reads; the gold one is the main action's.
    ui::picture(*node, "btn_dialog_red.png").fitWidth(0.9f * cell.width).atFraction(0.5f, 0.5f);
    ui::label(*node, lode::kBetTypes[type].name, 0.2f * cell.height, Face::Bold).atFraction(0.5f, 0.6f);
    ui::label(*node, lode::kBetTypes[type].payout, 0.15f * cell.height)
        .color(palette::kYellow)
        .atFraction(0.5f, 0.4f);
    return node;
}

LodePicker::LodePicker(int type) : type_(type) {
    toast_ =
        add(BitmapToast::create(colors::kWhite, colors::kClear)).at(ui::width(0.5f), ui::height(0.3f)).z(10);
}

void LodePicker::placeButton(float y) {
    auto menu = add(Menu::create()).at(0, 0);
    menu->add(CommonButton::create("Đặt cược", [this] { datcuocCallback(); })).at(ui::width(0.5f), y);
}

// The slider goes into the parent, above this layer, so the picker must already be on a screen
// when this is called. The method returns at once; the stake follows later through returnValue.
void LodePicker::offerStake(const std::string& refusal, int maximum) {
    if (!refusal.empty()) return toast_->setText(refusal);
    auto slider = BitmapScrollBar::create();
    slider->setRange(lode::kStakeStep, maximum);
    slider->setStep(lode::kStakeStep);
    slider->setView(this);
    getParent()->addChild(slider, zorder::kDialog);
}

void LodePicker::send(std::int32_t stake, const std::vector<std::string>& numbers) const {
    // The qualification is needed because the member send hides the free function of the same
    // name.
    pelvaro::send<BetLotteTicketCommand>(static_cast<std::int8_t>(type_), stake, numbers);
}

// digits_ is derived from numberCount_, which therefore has to stay declared before it. Ten
// numbers are written with one digit and a hundred with two.
ChooseNumberLayer::ChooseNumberLayer(int type)
    : LodePicker(type),
      numberCount_(lode::kBetTypes[type].picker == lode::PickerKind::Grid10 ? 10 : 100),
      digits_(numberCount_ == 10 ? 1 : 2) {
    // A tenth of the width puts ten numbers in a row, so a full grid lines up by last digit.
    const float side = ui::width(0.1f);
    initIconList(side);
    // The cells are copied rather than moved: cells_ must keep referring to the same nodes, as
    // tableCellTouched tints them later.
    auto grid = addGrid(*this, cells_, {side, side});
    grid->setCellTouchedCallback([this](int index) { tableCellTouched(index); });
    placeButton(ui::height(0.0625f));
}

void ChooseNumberLayer::initIconList(float side) {
    for (int number = 0; number < numberCount_; ++number) {
        auto cell = make<Node>();
        cell->setContentSize({side, side});
        cell->setTag(number);
        ui::picture(*cell, "lode_cell.png")
            .fitWidth(0.95f * side)
            .atFraction(0.5f, 0.5f)
            .tag(kCellPictureTag);
        ui::label(*cell, lode::formatLodeNumber(number, digits_), 0.5f * side, Face::Bold)
            .color(colors::kBlack)
            .atFraction(0.5f, 0.5f)
            .tag(kNumberLabelTag);
        cells_.push_back(cell);
    }
}

void ChooseNumberLayer::tableCellTouched(int index) {
    if (index < 0 || index >= numberCount_) return;
    if (!chosen_[index]) {
        // Only adding a number is put to the rules, with the count before it is added; taking one
        // back is allowed even at the limit.
        if (const auto refusal = lode::refuseMore(type_, selected_)) return toast_->setText(*refusal);
    }
    chosen_[index] = !chosen_[index];
    // selected_ must equal the number of true entries in chosen_, since the rules are given the
    // count alone.
    selected_ += chosen_[index] ? 1 : -1;
    cells_[index]->getChildByTag(kCellPictureTag)->setColor(chosen_[index] ? kChosenTint : colors::kWhite);
}

void ChooseNumberLayer::datcuocCallback() {
    const lode::StakeOffer offer = lode::offerForGrid(type_, selected_, money(), typeMaximum(type_));
    offerStake(offer.refusal, offer.maximum);
}

void ChooseNumberLayer::returnValue(int stake) {
    // Numbers go out in ascending order whatever the order of the taps: 27 and then 5 on the
    // two-digit grid are sent as "05", "27".
    std::vector<std::string> numbers;
    for (int number = 0; number < numberCount_; ++number)
        if (chosen_[number]) numbers.push_back(lode::formatLodeNumber(number, digits_));
    send(stake, numbers);
}

SetNumberLayer::SetNumberLayer(int type) : LodePicker(type) {
    const float h = ui::height();
    auto hint =
        ui::paragraph(*this,
                      "Bạn chỉ được nhập các chữ số và sử dụng dấu phẩy (,) để ngăn cách giữa các con Lô/Đề. "
                      "Mỗi con gồm 3 chữ số.",
                      0.04f * h, ui::width(0.9f), Align::Left)
            .anchor(0, 1)
            .at(ui::width(0.05f), 0.8f * h);
    // The hint hangs from its top edge, so the box is placed from the hint's wrapped height. On a
    // screen 1000 high with a hint 90 high, the box is at 800 - 90 - 70 = 640 and the button at
    // 440.
    const float boxY = hint->getPositionY() - hint->getContentSize().height - 0.07f * h;
    box_ = add(HMQCommon::CMEditBox::create({ui::width(0.9f), 0.08f * h}, "editbox_bg.png", 0.045f * h,
                                            "Nhập số muốn đặt", colors::kGray, {}, colors::kBlack))
               .at(ui::width(0.5f), boxY);
    // A hundred characters hold 25 numbers: 75 digits and 24 commas make 99.
    box_->setMaxLength(kTypedLength);
    const float buttonHeight = 0.1f * h;
    const float buttonY = boxY - 2 * buttonHeight;
    placeButton(buttonY);
    // The toast moves from its common place to halfway between the box and the button.
    toast_->setPosition(ui::width(0.5f), (boxY + buttonY) / 2);
}

void SetNumberLayer::datcuocCallback() {
    // Clearing first keeps a refused entry from leaving the numbers of an earlier one behind. An
    // accepted text is split now, and returnValue sends that list without reading the box again.
    numbers_.clear();
    const lode::StakeOffer offer = lode::offerForTyped(box_->getText(), money(), typeMaximum(type_));
    if (offer.refusal.empty()) numbers_ = lode::splitTyped(box_->getText());
    offerStake(offer.refusal, offer.maximum);
}

void SetNumberLayer::returnValue(int stake) {
    send(stake, numbers_);
}

}  // namespace pelvaro
