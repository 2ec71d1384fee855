#pragma once

#include "engine/EditBox.h"
#include "engine/Sprite.h"

namespace pelvaro::HMQCommon {

/// A one-line text field on a nine-slice background, which reaches half a font size past each of its ends.
class CMEditBox : public EditBox {
public:
    /// `background` already has its size.
    CMEditBox(Ref<Scale9Sprite> background, float fontSize);
    /// `size` is the background's; zero is the picture's own.
    static Ref<CMEditBox> create(Size size, const std::string& background, float fontSize,
                                 const std::string& placeholder = {}, Color placeholderColor = colors::kGray,
                                 const std::string& text = {}, Color textColor = colors::kBlack);
    static Ref<CMEditBox> create(const std::string& background, float fontSize,
                                 const std::string& placeholder = {}, Color placeholderColor = colors::kGray,
                                 const std::string& text = {}, Color textColor = colors::kBlack) {
        return create(Size{}, background, fontSize, placeholder, placeholderColor, text, textColor);
    }
};

}  // namespace pelvaro::HMQCommon
