#pragma once

#include "engine/Node.h"

namespace pelvaro {

/// A loud yellow caption for what happens at a table, placed by its centre.
class BitmapAlertText : public Node {
public:
    explicit BitmapAlertText(const std::string& text);
    static Ref<BitmapAlertText> create(const std::string& text) { return make<BitmapAlertText>(text); }

    /// The caption's size at scale 1.
    Size getTextSize() const { return textSize_; }

private:
    Size textSize_;
};

}  // namespace pelvaro
