#pragma once

#include "table/GameBitmapTable.h"
#include "table/seat/M4GameBitmapPlayer.h"

namespace pelvaro {

/// The table of the games for up to four players.
class M4GameBitmapTable : public GameBitmapTable {
protected:
    void initInviteSprites() override;
};

}  // namespace pelvaro
