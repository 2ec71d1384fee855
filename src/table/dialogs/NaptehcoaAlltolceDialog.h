#pragma once

#include "table/dialogs/ChoiceDialog.h"

namespace pelvaro {

/// Tops up with a scratch card without leaving the table.
class NaptehcoaAlltolceDialog : public ChoiceDialog {
public:
    NaptehcoaAlltolceDialog();
    static Ref<NaptehcoaAlltolceDialog> create() { return make<NaptehcoaAlltolceDialog>(); }

    void setView(INaptehcoaView* view) { view_ = view; }

private:
    void okCallback() override;
    Ref<EditBox> addField(const std::string& caption, float y);

    Weak<INaptehcoaView> view_;
    Ref<EditBox> code_;
    Ref<EditBox> serial_;
    std::int8_t carrier_;
};

}  // namespace pelvaro
