#pragma once

#include "table/dialogs/ChoiceDialog.h"
#include "table/dialogs/IGameTableView.h"

namespace pelvaro {

/// The owner sets the table's password and how many may sit at it.
class TableSettingDialog : public ChoiceDialog {
public:
    TableSettingDialog(int seatCount, int playerCount, const std::string& password);
    static Ref<TableSettingDialog> createWithDefaultSetting(int seatCount, int playerCount,
                                                            const std::string& password);

    void setView(IGameTableView* view) { view_ = view; }

private:
    void okCallback() override;

    Weak<IGameTableView> view_;
    Ref<EditBox> password_;
    int playerCount_;
};

}  // namespace pelvaro
