/*
 * Picks a button's pictures and caption outline by comparing its caption with a fixed list of
 * refusals, and gives a label the white text and outline that go with those pictures.
 */
#include "ui/ButtonFaces.h"

#include <algorithm>
#include <array>

#include "engine/Label.h"

namespace pelvaro {
namespace {

constexpr ButtonFaces kMainAction{
    "btn_dialog_normal.png", "btn_dialog_clicked.png", "btn_dialog_inactive.png", {90, 42, 0}};
constexpr ButtonFaces kRefusal{
    "btn_dialog_red.png", "btn_dialog_red_clicked.png", "btn_dialog_red_inactive.png", {107, 13, 12}};
/// Of the caption's size.
constexpr float kOutlineWidth = 0.1f;
// The match is byte for byte, so "thoát" in lower case gets the gold faces.
constexpr std::array<std::string_view, 6> kRefusals{"Thôi", "Từ chối", "Để sau", "Thoát", "Hủy", "Không"};

}  // namespace

const ButtonFaces& buttonFacesFor(std::string_view caption) {
    return std::ranges::find(kRefusals, caption) != kRefusals.end() ? kRefusal : kMainAction;
}

const ButtonFaces& mainActionFaces() {
    return kMainAction;
}

void styleCaption(Label& caption, const ButtonFaces& faces) {
    caption.setColor(colors::kWhite);
    // Worked out from the size at this moment, 4 for a size of 40, so set the font size first.
    caption.enableOutline(faces.captionOutline, kOutlineWidth * caption.getFontSize());
}

}  // namespace pelvaro
