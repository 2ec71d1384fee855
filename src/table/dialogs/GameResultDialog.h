#pragma once

#include <span>

#include "table/GameResultItem.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// The result of a hand as a list: player, result, money.
class GameResultDialog : public BaseDialog {
public:
    explicit GameResultDialog(std::span<const GameResultItem> rows);
    static Ref<GameResultDialog> createWithResult(std::span<const GameResultItem> rows) {
        return make<GameResultDialog>(rows);
    }

    /// The view hears `cancelCallback(tag)` when the player closes the dialog.
    void setView(Weak<IConfirmDialogView> view, int tag);
    void cancelCallback() override;

private:
    void addRow(const GameResultItem& row, float y, Color color);

    Weak<IConfirmDialogView> view_;
    int viewTag_ = 0;
};

}  // namespace pelvaro
