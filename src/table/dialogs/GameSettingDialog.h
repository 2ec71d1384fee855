#pragma once

#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

class TableView;

/// Switches sound and vibration during play.
class GameSettingDialog : public BaseDialog {
public:
    GameSettingDialog();
    static Ref<GameSettingDialog> create() { return make<GameSettingDialog>(); }

private:
    void reload();
    void onRowTouched(int row);

    Ref<TableView> list_;
};

}  // namespace pelvaro
