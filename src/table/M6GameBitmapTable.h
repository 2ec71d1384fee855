#pragma once

#include "table/GameBitmapTable.h"
#include "table/seat/M6GameBitmapPlayer.h"

namespace pelvaro {

/// The table of the games for up to six players.
class M6GameBitmapTable : public GameBitmapTable {
protected:
    void init() override;
    void initInviteSprites() override;
};

}  // namespace pelvaro
