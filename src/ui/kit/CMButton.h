#pragma once

#include "engine/Menu.h"
#include "ui/kit/CMController.h"

namespace pelvaro::HMQCommon {

/// A button with three looks and a fitted caption, which can also be kept selected, as a tab is.
class CMButton : public CMController {
public:
    /// Without a caption. An empty name is the standard dialog button's picture for that look.
    explicit CMButton(const std::string& normal, const std::string& selected = {},
                      const std::string& disabled = {});
    CMButton(Ref<Label> caption, Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled);
    /// `fontSize` 0 is 0.4 of the normal picture's height.
    static Ref<CMButton> create(const std::string& caption, const std::string& normal = {},
                                const std::string& selected = {}, const std::string& disabled = {},
                                float fontSize = 0);
    static Ref<CMButton> create(Ref<Label> caption, Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled);

    void setEnabled(bool enabled) override;
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setTextColor(Color normal, Color selected, Color disabled);
    /// Centres `caption` on the button, made smaller if it would not fit.
    void setCaption(Ref<Label> caption);
    /// Null without one.
    Label* getCaption() const { return caption_.get(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    virtual void adjustLayout();

private:
    Ref<MenuItemImage> looks_;
    Ref<Label> caption_;
    Color normalColor_ = colors::kWhite;
    Color selectedColor_ = colors::kWhite;
    Color disabledColor_{85, 85, 85};
    bool selected_ = false;
    bool selectedBeforeTouch_ = false;
};

}  // namespace pelvaro::HMQCommon
