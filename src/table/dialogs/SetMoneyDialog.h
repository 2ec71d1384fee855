#pragma once

#include <span>

#include "table/dialogs/ChoiceDialog.h"
#include "table/dialogs/IGameTableView.h"

namespace pelvaro {

/// The owner types the table's stake or picks one of up to nine presets.
class SetMoneyDialog : public ChoiceDialog {
public:
    SetMoneyDialog(int current, std::span<const int> presets);
    static Ref<SetMoneyDialog> createWithDefaultMoney(int current, std::span<const int> presets);

    void setView(IGameTableView* view) { view_ = view; }

private:
    void okCallback() override;

    Weak<IGameTableView> view_;
    Ref<EditBox> amount_;
};

}  // namespace pelvaro
