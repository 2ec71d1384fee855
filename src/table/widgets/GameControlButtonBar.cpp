/*
 * Lays out the buttons for a player's moves and switches them on and off. The constructor builds
 * them all hidden; captions and callbacks are set separately, and the show calls reveal a choice.
 * A bottom button gets its width from its caption at the moment it is shown, so the caption has to
 * be set before showBottomButton. The centre button has a fixed size and fits its caption as it is
 * set. showBottomButton hides the centre button too, so showCenterButton must come after it when
 * both are wanted.
 */
#include "table/widgets/GameControlButtonBar.h"

#include <algorithm>
#include <cmath>

#include "ui/ButtonFaces.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kBarZ = 400;
constexpr Color kCaptionOutline{8, 16, 34};
/// In button heights, the space that a caption leaves on the two sides together.
constexpr float kCaptionMargin = 0.6f;

struct SlotLook {
    const char* picture;
    /// In button heights: an inner button slopes towards the middle, so its caption keeps away from there.
    float captionShift;
};
// Indexed by Slot, so the entries must keep that enum's order: inner left, outer left, outer
// right, inner right.
constexpr std::array<SlotLook, 4> kSlotLooks = {{
    {"btn_center_left", -0.3f},
    {"btn_left", 0},
    {"btn_right", 0},
    {"btn_center_right", 0.3f},
}};

}  // namespace

float GameControlButtonBar::getButtonHeight() {
    return ui::height(0.1f);
}

// Picture and caption are both added to the bar itself, so hiding the picture alone would leave
// its text standing.
void GameControlButtonBar::Button::setVisible(bool visible) const {
    item->setVisible(visible);
    caption->setVisible(visible);
}

GameControlButtonBar::GameControlButtonBar() {
    setZOrder(kBarZ);
    const float height = getButtonHeight();
    for (std::size_t slot = 0; slot < bottom_.size(); ++slot) {
        bottom_[slot] = addButton(kSlotLooks[slot].picture, 0.5f * height, colors::kWhite);
        bottom_[slot].caption->enableOutline(kCaptionOutline, 0.02f * height);
    }
    center_ = addButton("btn_center", 0.7f * height, colors::kWhite);
    styleCaption(*center_.caption, mainActionFaces());  // on gold, as every main action
    place(center_.item).fitHeight(1.5f * height).at(ui::point(0.5f, 0.6f));
    center_.caption->setPosition(center_.item->getPosition());
    invisibleAllButton();
}

GameControlButtonBar::Button GameControlButtonBar::addButton(const std::string& picture, float fontSize,
                                                             Color color) {
    return {ui::button(*this, picture + ".png", picture + "_pressed.png", {}),
            ui::label(*this, "", fontSize, Face::Bold).color(color)};
}

void GameControlButtonBar::setBottomButton(Slot slot, const std::string& caption, Callback action) {
    setBottomLabelText(slot, caption);
    setBottomButtonListener(slot, std::move(action));
}

void GameControlButtonBar::setCenterButton(const std::string& caption, Callback action) {
    setCenterLabelText(caption);
    setCenterButtonListener(std::move(action));
}

void GameControlButtonBar::setBottomLabelText(Slot slot, const std::string& caption) {
    bottom_[slot].caption->setString(caption);
}

void GameControlButtonBar::setCenterLabelText(const std::string& caption) {
    center_.caption->setString(caption);
    // Back to full size first, or the shrink made for a long caption would carry over to a shorter
    // one.
    place(center_.caption).scale(1).maxWidth(0.8f * center_.item->getScaledSize().width);
}

void GameControlButtonBar::setBottomButtonListener(Slot slot, Callback action) {
    bottom_[slot].item->setCallback(std::move(action));
}

void GameControlButtonBar::setCenterButtonListener(Callback action) {
    center_.item->setCallback(std::move(action));
}

void GameControlButtonBar::invisibleAllButton() {
    for (const Button& button : bottom_) button.setVisible(false);
    center_.setVisible(false);
}

void GameControlButtonBar::showBottomButton(int left, int right) {
    invisibleAllButton();
    if (left > 1) showAt(kOuterLeft, 0);
    if (left > 0) showAt(kInnerLeft, left > 1 ? widthOf(kOuterLeft) : 0);

    // Worked out from the right edge inwards: in a window 1000 wide with an outer button of 260,
    // the outer one starts at 740 and the inner one ends there. Without an outer one, the inner
    // one ends at 1000.
    const float innerEnd = ui::width() - (right > 1 ? widthOf(kOuterRight) : 0);
    if (right > 1) showAt(kOuterRight, innerEnd);
    if (right > 0) showAt(kInnerRight, innerEnd - widthOf(kInnerRight));
}

void GameControlButtonBar::showCenterButton() {
    center_.setVisible(true);
}

// Wide enough for the caption at its full size, the room that a shifted caption gives up included, so that
// the choices shown together read at one size.
float GameControlButtonBar::widthOf(Slot slot) const {
    const float caption = bottom_[slot].caption->getContentSize().width;
    const float margins = kCaptionMargin + 2 * std::abs(kSlotLooks[slot].captionShift);
    // With a height of 100 and a caption of 200, an inner button gets 200 + (0.6 + 0.6) * 100 =
    // 320. An outer one gets 260, which is also the least width.
    return std::floor(std::max(caption + margins * getButtonHeight(), 2.6f * getButtonHeight()));
}

void GameControlButtonBar::showAt(Slot slot, float left) {
    const float width = widthOf(slot);
    const float height = getButtonHeight();
    const Vec2 middle{left + width / 2, height / 2};
    place(bottom_[slot].item).stretch(width, height).at(middle);
    const float shift = kSlotLooks[slot].captionShift * height;
    // A shifted caption keeps as far from the button's other edge, so as not to touch it.
    const float room = width - 2 * std::abs(shift) - kCaptionMargin * height;
    // In the inner button of 320, the room is 320 - 60 - 60 = 200, just the caption's full size.
    place(bottom_[slot].caption).scale(1).maxWidth(room).at(middle + Vec2{shift, 0});
    bottom_[slot].setVisible(true);
}

std::vector<std::string> GameControlButtonBar::getVisibleCaptions() const {
    std::vector<std::string> captions;
    // Listed by place on the screen, since the enum's own order begins with the inner left slot.
    for (const Button* button :
         {&bottom_[kOuterLeft], &bottom_[kInnerLeft], &bottom_[kInnerRight], &bottom_[kOuterRight], &center_})
        if (button->item->isVisible()) captions.push_back(button->caption->getString());
    return captions;
}

}  // namespace pelvaro
