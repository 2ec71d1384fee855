#pragma once

#include "engine/Menu.h"

namespace pelvaro {

/// The captioned button of dialogs, a tenth of the window tall.
class CommonButton : public MenuItemImage {
public:
    CommonButton(const std::string& normal, const std::string& pressed, const std::string& disabled,
                 const std::string& caption, Callback onPress);
    static Ref<CommonButton> create(const std::string& caption, Callback onPress);
    /// On the caller's pictures, stretched 1.3 times in width. `fontSize` is in the picture's pixels.
    static Ref<CommonButton> createWithBg(const std::string& normal, const std::string& pressed,
                                          const std::string& caption, Color color, float fontSize,
                                          Callback onPress);

    float getWidth() const { return getScaledSize().width; }
    float getHeight() const { return getScaledSize().height; }
    /// A caption too long for the button is made smaller.
    void setLabel(const std::string& caption);
    Label& getLabel() const { return *caption_; }

private:
    Ref<Label> caption_;
    float widening_ = 1;
};

/// A `CommonButton` on the caller's pictures, unstretched, with its caption a little above the middle.
class BaseButton : public CommonButton {
public:
    using CommonButton::CommonButton;
    static Ref<BaseButton> create(const std::string& normal, const std::string& pressed,
                                  const std::string& caption, Callback onPress);
};

}  // namespace pelvaro
