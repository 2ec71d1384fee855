#pragma once

#include "engine/Sprite.h"
#include "ui/kit/CMController.h"

namespace pelvaro::HMQCommon {

enum class CMCheckboxLayout { ImageLeft, ImageRight };

/// A box, unchecked at first, with an optional label beside it. Its listener sees the new state.
class CMCheckBox : public CMController {
public:
    /// A negative `spacing` is half the label's height.
    CMCheckBox(Ref<Sprite> checked, Ref<Sprite> unchecked, Ref<Node> label, float spacing,
               CMCheckboxLayout layout);
    /// An empty `text` is no label; `fontSize` 0 is 0.7 of the checked picture's height.
    static Ref<CMCheckBox> create(const std::string& checked, const std::string& unchecked,
                                  const std::string& text = {}, float fontSize = 0, float spacing = -1,
                                  CMCheckboxLayout layout = CMCheckboxLayout::ImageLeft);
    static Ref<CMCheckBox> create(Ref<Sprite> checked, Ref<Sprite> unchecked, Ref<Node> label,
                                  float spacing = -1, CMCheckboxLayout layout = CMCheckboxLayout::ImageLeft);

    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    Node* getLabelNode() const { return label_.get(); }
    void setCheckedImg(Ref<Sprite> image) { replace(checkedImage_, std::move(image)); }
    void setUncheckedImg(Ref<Sprite> image) { replace(uncheckedImage_, std::move(image)); }
    void setLabelNode(Ref<Node> label) { replace(label_, std::move(label)); }
    void setLabelSpacing(float spacing);
    void setLayout(CMCheckboxLayout layout);
    void adjustLayout();

    void onTouchEnded(const Touch& touch) override;

private:
    void replace(Ref<Node>& part, Ref<Node> with);

    Ref<Node> checkedImage_;
    Ref<Node> uncheckedImage_;
    Ref<Node> label_;
    float spacing_;
    CMCheckboxLayout layout_;
    bool checked_ = false;
};

}  // namespace pelvaro::HMQCommon
