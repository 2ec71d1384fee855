#pragma once

#include "games/comparison/maubinh/MaubinhCardRows.h"

namespace pelvaro {

/// The local hand at the older Mậu binh table: three centred rows, each named by its type once all 13 cards
/// are there.
class MauBinhBitmapCardSuite : public MaubinhCardRows {
public:
    MauBinhBitmapCardSuite();
    static Ref<MauBinhBitmapCardSuite> create() { return make<MauBinhBitmapCardSuite>(); }

    void animateArrangeCard() override;
};

}  // namespace pelvaro
