/*
 * Shows a badge's picture in a frame at the top left of a dialog, its short description beside the
 * frame and the detailed one below. The positions are all derived from the panel's size.
 */
#include "social/profile/BadgeDetailDialog.h"

#include "ui/Ui.h"

namespace pelvaro {

BadgeDetailDialog::BadgeDetailDialog(const Badge& badge) {
    const float h = ui::height();
    initWithBackground(kStandardPanel, 1.2f * h, 0.6f * h);
    const Rect panel = getPanel();
    const float frame = 0.2f * panel.width;
    const float margin = 0.08f * frame;
    // With a panel 1000 wide the frame is 200 and the margin 16, so the centre lies 132 from the
    // left and from the top, and the short description starts at 264.
    const Vec2 frameCentre{panel.x + 2 * margin + frame / 2, panel.maxY() - 2 * margin - frame / 2};
    ui::picture(*this, "avatar_border.png").fitWidth(frame).at(frameCentre);
    ui::picture(*this, badge.getBadgeFileName()).fitWidth(0.9f * frame).at(frameCentre);

    const float font = 0.048f * h;
    ui::paragraph(*this, badge.getSimpleDescriptionForDialog(), font, 0.65f * panel.width, Align::Left)
        .color(colors::kYellow)
        .anchor(0, 1)
        .at(frameCentre.x + frame / 2 + 2 * margin, frameCentre.y + frame / 2);
    ui::paragraph(*this, badge.getDetailDescription(), font, 0.9f * panel.width, Align::Left)
        .anchor(0, 1)
        .at(panel.x + 2 * margin, frameCentre.y - frame / 2 - 2 * margin);
    addButton("Đóng", 0, [this] { cancelCallback(); });
}

}  // namespace pelvaro
