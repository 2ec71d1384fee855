#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// The dialog in which an amount is chosen on a slider. It can be kept and opened again.
class BitmapScrollBar : public BaseDialog {
public:
    BitmapScrollBar();
    static Ref<BitmapScrollBar> create() { return make<BitmapScrollBar>(); }

    void setView(Weak<IScrollListener> view) { view_ = std::move(view); }
    /// Starts at `min`.
    void setRange(int min, int max);
    /// A step below 1 counts as 1.
    void setStep(int step);
    int getCurrentValue() const { return value_; }
    void setCurrentValue(std::int64_t value);
    void setCurrentValueWithoutChangeSlider(std::int64_t value);
    /// Drags the knob to `x` of the panel picture.
    void onSliderMove(float x);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void stepBy(int steps);
    void confirm();

    int min_ = 0;
    int max_ = 0;
    int value_ = 0;
    int step_ = 1;
    bool dragging_ = false;
    Ref<Sprite> knob_;
    Ref<Label> valueLabel_;
    Weak<IScrollListener> view_;
};

}  // namespace pelvaro
