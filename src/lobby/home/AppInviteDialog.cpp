/*
 * Lays out a dialog that asks the player to install or rate an app, with the review text shown in
 * a picture of a phone and three numbered steps beside it. showIfPromoted takes the texts from the
 * session and hands them to showAppInviteDialog, which builds the dialog. The constructor places
 * the phone first, because the font size and the room for the steps are measured from it. The copy
 * button puts review_ on the clipboard, and okCallback leads to link_.
 */
#include "lobby/home/AppInviteDialog.h"

#include <fmt/format.h>

#include <cmath>

#include "core/platform/Device.h"
#include "core/session/AppInfo.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "engine/JavaBridge.h"
#include "ui/Ui.h"
#include "ui/kit/CMButton.h"

namespace pelvaro {
namespace {

/// In the phone picture's own pixels.
constexpr float kReviewFontSize = 34;
/// Pure red cannot be read on the dark panel.
constexpr Color kWarningRed{255, 105, 90};

std::string heading(const AppInfo& app, AppInviteType type) {
    const std::string reward = formatNumber(app.reward);
    if (type == AppInviteType::Rate)
        return fmt::format("Hãy đánh giá \"{}\" 5 sao, nhận xét để nhận {} xu:", app.name, reward);
    return fmt::format("Hãy cài đặt, đánh giá \"{}\" theo bước sau để nhận {} xu:", app.name, reward);
}

}  // namespace

AppInviteDialog::AppInviteDialog(const AppInfo& app, AppInviteType type, std::string title,
                                 const std::string& content)
    : link_(app.link), review_(std::move(title)) {
    ConfirmDialog::initWithSize(std::floor(ui::width(0.8f)), std::floor(ui::height(0.8f)));
    const Rect panel = getPanel();
    const Sprite& phone = addPhone(content);
    // Half as large again as the review in the picture: a phone scaled to 0.5 gives 0.5 * 34 * 1.5
    // = 25.5.
    const float fontSize = phone.getScale() * kReviewFontSize * 1.5f;
    auto text = ui::paragraph(*this, heading(app, type), fontSize, 0.9f * panel.width)
                    .at(panel.center().x, panel.maxY() - 1.5f * fontSize);
    // A long app name can wrap the heading; above 2.5 font sizes it is shrunk, which keeps it from
    // running down into the steps.
    if (text->getContentSize().height > 2.5f * fontSize) text.fitHeight(2.5f * fontSize);
    // The left of the phone's picture is empty.
    addSteps(fontSize, phone.getPositionX() - 0.57f * phone.getScaledSize().width);
    toast_ = add(BitmapToast::create()).at(ui::point(0.5f, 0.8f));
}

AppInviteDialog* AppInviteDialog::showAppInviteDialog(Node& parent, const AppInfo& app, AppInviteType type,
                                                      const std::string& title, const std::string& content) {
    JavaBridge::getInstance().sendMessage("hideAdMobDialog");
    return parent.add(make<AppInviteDialog>(app, type, title, content));
}

AppInviteDialog* AppInviteDialog::showIfPromoted(Node& parent, const AppInfo& app, AppInviteType type) {
    auto& session = SessionManager::getInstance();
    const std::string title = session.getAppInvitePromotionTitle(app.appId).value_or("");
    // A missing title and an empty one both count as no promotion, and null lets the caller do
    // something else. Missing content does not stop the dialog; its label is just empty.
    if (title.empty()) return nullptr;
    return showAppInviteDialog(parent, app, type, title,
                               session.getAppInvitePromotionContent(app.appId).value_or(""));
}

Sprite& AppInviteDialog::addPhone(const std::string& content) {
    const Rect panel = getPanel();
    Sprite& phone = *ui::picture(*this, "iphone_rate.png")
                         .fitInside(panel.width / 2, 0.7f * panel.height)
                         .anchor(1, 0.5f)
                         .at(panel.maxX(), panel.center().y + 0.1f * panel.height);
    constexpr float kFieldWidth = 224;
    // The labels are children of the picture, so these positions are in its own pixels and scale
    // with it.
    const float x = phone.getContentSize().width / 2 + 109;
    ui::label(phone, review_, kReviewFontSize).color(colors::kBlack).maxWidth(kFieldWidth).at(x, 115);
    ui::label(phone, content, 25).color(colors::kBlack).maxWidth(kFieldWidth).at(x, 46);
    return phone;
}

void AppInviteDialog::addSteps(float fontSize, float right) {
    const Rect panel = getPanel();
    // The texts may reach as far as `right`, 0.57 of the phone's width in from its right edge, and
    // so may cover the left 0.43 of the picture.
    const float left = panel.x + 2.2f * fontSize;
    // Gives the top left corner of the step's second text.
    const auto addStep = [&](int step, const char* text) {
        // The steps stand a sixth of the panel apart: on a panel 600 high they lie 140, 240 and
        // 340 below its top.
        const float y = panel.maxY() - (0.4f + static_cast<float>(step)) * panel.height / 6;
        ui::picture(*this, fmt::format("char_{}_2.png", step))
            .fitHeight(fontSize)
            .at(left - 0.8f * fontSize, y);
        ui::label(*this, text, fontSize).anchor(0, 0.5f).at(left, y);
        return Vec2{left, y - 0.6f * fontSize};
    };
    const auto addAnswer = [&](Vec2 corner, const std::string& text) {
        return ui::label(*this, text, fontSize).color(colors::kYellow).anchor(0, 1).at(corner);
    };
    addAnswer(addStep(1, "Đánh giá 5 sao."), "(★★★★★)");

    // The box is read after maxWidth has limited the text, so the copy button follows the text's
    // real end. The two font sizes held back leave room for that button, one font size further on.
    const Rect review = addAnswer(addStep(2, "Bình chọn kèm nội dung: "), review_)
                            .maxWidth(right - left - 2 * fontSize)
                            ->getBoundingBox();
    add(make<HMQCommon::CMButton>("copy.png", "copy_pressed.png"))
        .fitHeight(1.3f * fontSize)
        .at(review.maxX() + fontSize, review.center().y)
        ->setCallback([this] { copyReview(); });

    const Vec2 corner = addStep(3, "Mở lại app và nhận thưởng");
    ui::paragraph(
        *this,
        "⚠️Phải bình chọn như hướng dẫn, admin sẽ check và trừ xu với những người "
        "làm "
        "sai!",
        0.75f * fontSize, right - left, Align::Left)
        .color(kWarningRed)
        .anchor(0, 1)
        .at(corner);
}

void AppInviteDialog::copyReview() {
    DeviceClipboard::copy(review_);
    toast_->setText("Đã copy nội dung bình chọn", 0);
}

void AppInviteDialog::okCallback() {
    ConfirmDialog::okCallback();
    AppStoreNavigator::navigateForRating(link_);
}

}  // namespace pelvaro
