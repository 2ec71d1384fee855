#pragma once

#include <array>

#include "engine/Menu.h"

namespace pelvaro {

/// The player's moves: up to two buttons in each bottom corner and a large one in the middle of the table.
/// A caption and its action stay until they are replaced; the `show` calls choose which buttons are seen.
class GameControlButtonBar : public Layer {
public:
    /// The bottom buttons. One that is alone on its side is the inner one.
    enum Slot { kInnerLeft, kOuterLeft, kOuterRight, kInnerRight };
    /// How high the bottom buttons stand, from the bottom edge.
    static float getButtonHeight();

    GameControlButtonBar();

    void setBottomButton(Slot slot, const std::string& caption, Callback action);
    void setCenterButton(const std::string& caption, Callback action);
    void setBottomLabelText(Slot slot, const std::string& caption);
    void setCenterLabelText(const std::string& caption);
    void setBottomButtonListener(Slot slot, Callback action);
    void setCenterButtonListener(Callback action);

    void invisibleAllButton();
    /// Hides everything, then shows 0 to 2 buttons on each side.
    void showBottomButton(int left, int right);
    void showCenterButton();

    /// Of the buttons that are shown: the bottom ones from left to right, then the centre one.
    std::vector<std::string> getVisibleCaptions() const;

private:
    struct Button {
        Ref<MenuItemImage> item;
        Ref<Label> caption;

        void setVisible(bool visible) const;
    };

    Button addButton(const std::string& picture, float fontSize, Color color);
    float widthOf(Slot slot) const;
    void showAt(Slot slot, float left);

    std::array<Button, 4> bottom_;
    Button center_;
};

using ButtonSlot = GameControlButtonBar::Slot;

}  // namespace pelvaro
