#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// Tells the player of the letters just won and, away from a table, offers the event's screen.
class DropWordDialog : public BaseDialog {
public:
    explicit DropWordDialog(const std::string& text);
    static Ref<DropWordDialog> createWithText(const std::string& text) { return make<DropWordDialog>(text); }

    void okCallback();
};

}  // namespace pelvaro
