/*
 * Builds one week's page and then lights the letters the player owns, one per timer tick. The
 * constructor places the captions, the panel and the drop counter, adds a dimmed label for each
 * target letter, lays those labels out and starts the timer. From then on owned_ is a queue that
 * animateDropWord empties from the front, while each label's tag records whether it has been lit.
 */
#include "sidegames/dropword/WeekLayer.h"

#include "core/session/Dates.h"
#include "core/session/model/Format.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr Color kOwnedColor{249, 204, 19};
constexpr Color kOwnedOutline{196, 39, 30};
constexpr float kOwnedOutlineWidth = 3;
constexpr int kUnlitOpacity = 100;
constexpr float kLightingInterval = 0.4f;

// The times arrive in milliseconds, while formatDate is given seconds.
std::string weekSpan(std::int64_t startMillis, std::int64_t endMillis) {
    return "Mục tiêu (" + formatDate(startMillis / 1000, "%d/%m/%y") + " - " +
           formatDate(endMillis / 1000, "%d/%m/%y") + ")";
}

/// Lays `labels` side by side, centred on `x`, at `y`.
void layOutRow(const std::vector<Label*>& labels, float gap, float x, float y) {
    // Starting at minus one gap leaves gaps only between labels. Widths 40 and 60 with a gap of 10
    // around x = 200 give a width of 110, so the row runs from 145 to 255 with label centres at
    // 165 and 225.
    float width = -gap;
    for (const Label* label : labels) width += label->getContentSize().width + gap;
    float left = x - width / 2;
    for (Label* label : labels) {
        label->setPosition(left + label->getContentSize().width / 2, y);
        left += label->getContentSize().width + gap;
    }
}

}  // namespace

WeekLayer::WeekLayer(const std::vector<std::string>& targets, std::vector<std::string> owned, int dropCount,
                     std::int64_t startMillis, std::int64_t endMillis)
    : owned_(owned.begin(), owned.end()) {
    const float w = ui::width();
    const float h = ui::height();
    const float s = 0.07f * h;
    const Face face = faceNamed("Arial-BoldMT");

    ui::label(*this, weekSpan(startMillis, endMillis), 0.8f * s, face).at(w / 2, 0.8f * h);
    ui::label(*this, "(Chữ bạn đã có màu vàng, chữ bạn chưa có màu xám)", 0.6f * s, face)
        .at(w / 2, 0.73f * h);
    auto panel = ui::picture(*this, "target_word.png").fitHeight(0.25f * h).at(w / 2, 0.59f * h);
    ui::label(*this, "Tổng số lần rơi chữ", s, face).at(w / 2, 0.3f * h);
    auto counter = ui::picture(*this, "inhand_word.png").fitHeight(0.1f * h).at(w / 2, 0.18f * h);
    ui::label(*this, IntegerToString(dropCount), 0.05f * h, face)
        .color(colors::kYellow)
        .at(counter->getPosition());

    for (const std::string& letter : targets) {
        targets_.push_back(ui::label(*this, letter, s, face).opacity(kUnlitOpacity).tag(kUnlit));
    }
    // This has to wait until every label exists, because the choice between one row and two
    // depends on their total width.
    layOutTargets(*panel);
    schedule("light", kLightingInterval, [this] { animateDropWord(); });
}

Ref<WeekLayer> WeekLayer::create(const std::vector<std::string>& targets, std::vector<std::string> owned,
                                 int dropCount, std::int64_t startMillis, std::int64_t endMillis) {
    return make<WeekLayer>(targets, std::move(owned), dropCount, startMillis, endMillis);
}

void WeekLayer::layOutTargets(const Node& panel) {
    const float s = 0.07f * ui::height();
    const float gap = 0.2f * s;
    float total = -gap;
    for (const auto& label : targets_) total += label->getContentSize().width + gap;

    const float x = ui::width() / 2;
    const float y = panel.getPositionY();
    const float panelHeight = panel.getScaledSize().height;
    std::vector<Label*> first, second;
    // A single row sits at the height midway between the two rows used below, so either layout is
    // centred on the same line of the panel.
    if (total <= ui::height()) {
        for (const auto& label : targets_) first.push_back(label.get());
        layOutRow(first, gap, x, y - panelHeight / 6);
        return;
    }
    // The first row takes labels until it reaches half the total, and the label that crosses the
    // half stays in it. On a screen 300 high, three labels of 100 with a gap of 4 total 308, so
    // two go above and one below.
    float reached = 0;
    for (const auto& label : targets_) {
        if (second.empty() && reached < total / 2) {
            first.push_back(label.get());
            reached += label->getContentSize().width + gap;
        } else {
            second.push_back(label.get());
        }
    }
    layOutRow(first, gap, x, y);
    layOutRow(second, gap, x, y - panelHeight / 3);
}

void WeekLayer::animateDropWord() {
    // With three letters queued, the fourth call finds nothing left and stops the timer.
    if (owned_.empty()) {
        unscheduleAll();
        return;
    }
    const std::string letter = owned_.front();
    owned_.pop_front();
    for (const auto& label : targets_) {
        // One owned letter lights one label, the first match still unlit, so a letter that occurs
        // twice among the targets must be owned twice to light both. A letter with no unlit match
        // is used up without any visible change.
        if (label->getTag() != kUnlit || label->getString() != letter) continue;
        label->setTag(kLit);
        label->setOpacity(255);
        label->setColor(kOwnedColor);
        label->enableOutline(kOwnedOutline, kOwnedOutlineWidth);
        label->setZOrder(1);
        break;
    }
}

}  // namespace pelvaro
