#include "ui/ButtonFaces.h"

#include <algorithm>
#include <array>

namespace pelvaro {
namespace {

constexpr ButtonFaces kMainAction{
    "btn_dialog_normal.png", "btn_dialog_clicked.png", "btn_dialog_inactive.png", {90, 42, 0}};
constexpr ButtonFaces kRefusal{
    "btn_dialog_red.png", "btn_dialog_red_clicked.png", "btn_dialog_red_inactive.png", {107, 13, 12}};
constexpr std::array<std::string_view, 6> kRefusals{"Thôi", "Từ chối", "Để sau", "Thoát", "Hủy", "Không"};

}  // namespace

const ButtonFaces& buttonFacesFor(std::string_view caption) {
    return std::ranges::find(kRefusals, caption) != kRefusals.end() ? kRefusal : kMainAction;
}

}  // namespace pelvaro
