/*
 * Lays my hand out in three centred rows and names each row. The positions come from the centre
 * and steps that the seat sets beforehand, so a change of either shows only after another call to
 * animateArrangeCard.
 */
#include "games/comparison/maubinh/MauBinhBitmapCardSuite.h"

#include "ui/Layout.h"

namespace pelvaro {

MauBinhBitmapCardSuite::MauBinhBitmapCardSuite() : MaubinhCardRows(ui::height(0.05f), colors::kYellow) {}

void MauBinhBitmapCardSuite::animateArrangeCard() {
    unselecCards();
    for (int row = 0; row < kRowCount; ++row) {
        const int first = MaubinhCardSuite::kRowBounds[static_cast<std::size_t>(row)];
        // A short hand may end inside a row or before it; the loop then places fewer cards or
        // none.
        const int end = std::min(MaubinhCardSuite::kRowBounds[static_cast<std::size_t>(row) + 1], count());
        const Vec2 centre = rowCentre(row);
        const auto length = static_cast<float>(end - first);
        for (int i = first; i < end; ++i) {
            // Five cards start two steps before the centre, (5 - 1) / 2, and end two steps after
            // it.
            const Vec2 point =
                centre - cardStep * ((length - 1) / 2) + cardStep * static_cast<float>(i - first);
            get(i)->setZOrder(zIndex + i);
            get(i)->moveToWithoutCheckCurrentPosition(kArrangeSeconds, point);
        }
        const float offset = row == 0 ? 1.6f : 2.6f;
        place(refOf(&getLabel(row)))
            .anchor(0, 0.5f)
            .z(zIndex + MaubinhCardSuite::kHandSize)
            .at(centerX + offset * cardStep.x, centre.y + 0.25f * cardHeight());
    }
    const MaubinhCardSuite hand = getHand();
    for (int row = 0; row < kRowCount; ++row) {
        // Rows are judged only in a full hand; otherwise the labels are emptied.
        const bool full = count() == MaubinhCardSuite::kHandSize;
        getLabel(row).setString(full ? ChiMauBinhCardSuite::typeName(hand.getChi(row).getListType()) : "");
    }
}

}  // namespace pelvaro
