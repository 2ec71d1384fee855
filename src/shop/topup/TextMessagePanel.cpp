/*
 * Lays out the text-message panel: the daily limits on top, then a plate for each offered message
 * with its price, the words to type and a button. The option's strings and numbers are turned into
 * labels during construction, and a press reports just the option's index through onSelect.
 */
#include "shop/topup/TextMessagePanel.h"

#include <fmt/format.h>

#include "core/session/model/Format.h"
#include "ui/Layout.h"
#include "ui/TopUpWords.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

using namespace topUpWords;

// The amounts are fixed text and do not come from the server's options.
std::string dailyLimits() {
    const std::string unit = subscriber();
    return "Chỉ hỗ trợ " + messageTopUp() + " qua các " + network() + ":\n - " +   //
           carrierName(carrier::kVt) + ": Tối đa 150k/" + unit + "/ngày\n - " +    //
           carrierName(carrier::kVina) + ": Tối đa 100k/" + unit + "/ngày\n - " +  //
           carrierName(carrier::kMobi) + ": Tối đa 300k/" + unit + "/ngày\n Nạp từ 2 " + unit + " " +
           "khác nhau được tính riêng rẽ.";
}

float textSize() {
    return ui::height(0.04f);
}

/// "Soạn TEXT gửi NUMBER", with what the player would type in yellow.
Ref<Node> makeInstruction(const MessageOption& option) {
    auto line = Node::create();
    const std::pair<std::string, Color> pieces[] = {{compose(), colors::kWhite},
                                                    {option.text, colors::kYellow},
                                                    {sendTo(), colors::kWhite},
                                                    {option.number, colors::kYellow}};
    // x is where the next piece starts: the right edge of the last label plus 0.3 of the text
    // size, so a text size of 40 gives a gap of 12.
    float x = 0;
    for (const auto& [words, color] : pieces) {
        x = ui::label(*line, words, textSize())
                .color(color)
                .anchor(0, 0.5f)
                .at(x, 0)
                ->getBoundingBox()
                .maxX();
        x += 0.3f * textSize();
    }
    // The width takes in the gap after the last piece. The height of 0 keeps the centre line of
    // the pieces on the node's own position.
    line->setContentSize({x, 0});
    return line;
}

}  // namespace

tninahnLayer::tninahnLayer(const std::array<MessageOption, 2>& options,
                           const std::function<void(int)>& onSelect) {
    addPlate(1.2f, 0.39f).at(point(0, 0.655f));
    ui::label(*this, dailyLimits(), textSize()).at(point(0, 0.69f));
    ui::label(*this, "(Nhấn nút Nạp để hệ thống tự động soạn " + textMessage() + " cho bạn)", textSize())
        .at(point(0, 0.52f));

    // The callback is copied into each button, because onSelect may refer to a temporary that is
    // gone by the time of a press.
    addOption(options[0], 0.35f, [onSelect] { onSelect(0); });
    if (options[1].price > 0) addOption(options[1], 0.145f, [onSelect] { onSelect(1); });
}

void tninahnLayer::addOption(const MessageOption& option, float y, Callback onPress) {
    // Mirrored for the button: the texts begin at -0.55 and the button's right edge is at 0.55.
    constexpr float kLeft = -0.55f;
    addPlate(1.2f, 0.19f).at(point(0, y));
    const std::string offer =
        fmt::format("{} {} ({}$)", charge(), formatNumber(option.price), formatNumber(option.value));
    ui::label(*this, offer, textSize(), Face::Bold).anchor(0, 0.5f).at(point(kLeft, y + 0.032f));
    add(makeInstruction(option)).maxWidth(ui::height(0.8f)).at(point(kLeft, y - 0.032f));
    add(CommonButton::create("Nạp", std::move(onPress))).anchor(1, 0.5f).at(point(-kLeft, y));
}

}  // namespace pelvaro
