#pragma once

#include "games/board/CoBitmapTable.h"

namespace pelvaro {

/// The table of Cờ tướng: every piece in the open.
class CotuongBitmapTable : public CoBitmapTable {
public:
    static Ref<Scene> scene() { return createTable<CotuongBitmapTable>(); }

protected:
    std::unique_ptr<GameTableLogic> createLogic() override { return std::make_unique<CotuongTableLogic>(); }
    void readGameSync(BufferReader& in) override;
    void showCoSettingDialog() override;
};

}  // namespace pelvaro
