#pragma once

#include <functional>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace pelvaro {

/// A short message on a strip that fits it, placed by its centre. It is hidden until it has a text.
class BitmapToast : public Node {
public:
    BitmapToast(Color textColor, Color background);
    /// A clear `background` gives the plain dark strip.
    static Ref<BitmapToast> create(Color textColor = colors::kWhite, Color background = colors::kClear) {
        return make<BitmapToast>(textColor, background);
    }

    /// 0 `lines` is as many as the text has; with 0 `seconds` it stays until `unshow`.
    void setText(const std::string& text, int lines = 1, float seconds = 3);
    const std::string& getText() const { return text_->getString(); }
    void unshow();
    /// Told whenever the toast appears or goes, for what shares its place and gives way to it.
    void setShownListener(std::function<void(bool shown)> listener) { shownListener_ = std::move(listener); }
    float getWidth() const;
    float getHeight() const;

private:
    Ref<Sprite> left_;
    Ref<Sprite> right_;
    Ref<Sprite> center_;
    Ref<Label> text_;
    std::function<void(bool)> shownListener_;
};

}  // namespace pelvaro
