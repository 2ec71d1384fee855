#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/Listeners.h"

namespace pelvaro {

class CommonButton;

/// The base of every modal dialog: a window-sized layer with a picture at its centre. It dims what is under
/// it, takes every touch, and is cancelled by the back key or a touch that ends outside the picture.
/// Add it to a screen to open it: it stands upright in the screen's frame, whichever way that stands, and is
/// laid out for that frame (`ui::frame`). It may be used to the end of the frame in which it closes.
class BaseDialog : public Layer {
public:
    static constexpr const char* kStandardPanel = "dialog.png";

    /// For a dialog that measures its content before it calls `initWithBackground`.
    BaseDialog();
    BaseDialog(const std::string& picture, float width, float height, bool backdrop = false);

    /// Stretches `picture` to the size, behind whatever was added before. `backdrop` covers the whole window
    /// in blue as well.
    void initWithBackground(const std::string& picture, float width, float height, bool backdrop = false);
    /// Tells the listener `onCancel`, then closes.
    virtual void cancelCallback();
    void setDialogEventListener(Weak<BaseDialogEventLisener> listener) { listener_ = std::move(listener); }
    void setCloseOnOutsideTouch(bool close) { closeOnOutsideTouch_ = close; }

    Sprite& getBackground() const { return *background_; }
    /// Where the picture lies in the dialog.
    Rect getPanel() const { return background_->getBoundingBox(); }
    /// From the middle of the picture, in fractions of its size.
    Vec2 panelPoint(float x, float y) const {
        const Rect panel = getPanel();
        return panel.center() + Vec2{x * panel.width, y * panel.height};
    }

    /// The one dimming layer. It lies under the first of the open dialogs, and passes to the next when that
    /// closes.
    static Node& getOverlayLayer();
    static void setOverlayLayer(Ref<Node> layer);

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;
    bool onWheel(Vec2, Vec2) override { return true; }
    bool onBackKey() override;

protected:
    /// Adds `text` as a dialog's message, at that fraction of the window's height.
    Label& addMessage(const std::string& text, float heightFraction = 0.565f);
    /// The standard panel that holds `message` and a row of buttons.
    static Size panelSizeFor(const Label& message);
    /// Adds a standard button to the panel's bottom row, `offset` button widths right of the middle.
    Placed<CommonButton> addButton(const std::string& caption, float offset, Callback onPress);

    /// Overrides of these two call them.
    void onEnter() override;
    void onExit() override;

private:
    void placeOverlay();

    Ref<Sprite> background_;
    Weak<BaseDialogEventLisener> listener_;
    bool closeOnOutsideTouch_ = true;
    Weak<Node> placedOverlay_;
};

}  // namespace pelvaro
