#include "games/board/CotuongBitmapTable.h"

#include "games/board/CoSettingDialog.h"

namespace pelvaro {

void CotuongBitmapTable::readGameSync(BufferReader& in) {
    // Between games the sync ends with the times.
    finishSync(getGameLogic().notInGameProgress() ? std::nullopt : readSyncBlocks(in));
}

void CotuongBitmapTable::showCoSettingDialog() {
    showDialog(CoSettingDialog::create(false));
}

}  // namespace pelvaro
