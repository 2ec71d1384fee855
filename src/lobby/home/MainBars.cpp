/*
 * Draws the main screen's top and bottom bars and forwards their buttons to MainScreen's handlers.
 * Both are laid out in fractions of the window: a bar is an eighth of its height, the header is
 * divided into sixths of its width and the footer into quarters. The bars decide nothing
 * themselves; MainScreen pushes money, mail, bonus and app counts into them. It does read two
 * things back, whether the footer is in task mode and whether the mail count is 0.
 */
#include "lobby/home/MainBars.h"

#include <fmt/format.h>

#include "core/session/model/Format.h"
#include "core/session/model/PlayerClassifier.h"
#include "lobby/home/MainScreen.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kAvatarTag = 89;
// Lifts icons and counts above the button pictures, which include a name plate that overlaps its
// neighbours.
constexpr int kOverButtons = 1;

/// Fractions of a bar's height.
float bar(float fraction = 1) {
    return ui::height(fraction / 8);
}

float sixths(float count) {
    return ui::width(count / 6);
}

float headerLine() {
    return ui::height() - bar(0.5f);
}

using Handler = void (MainScreen::*)();

// Keeps a reference to the screen, so the screen must outlive each button given such a callback.
Callback handledBy(MainScreen& screen, Handler handler) {
    return [&screen, handler] { (screen.*handler)(); };
}

Placed<MenuItemImage> addPiece(Node& parent, const std::string& stem, float width, Callback onTap) {
    return ui::button(parent, stem + ".png", stem + "_pressed.png", std::move(onTap)).stretch(width, bar());
}

Placed<Sprite> addIcon(Node& parent, const std::string& file) {
    return ui::picture(parent, file).fitHeight(bar(0.5f)).z(kOverButtons);
}

}  // namespace

MainHeader::MainHeader(MainScreen& screen) {
    const float y = headerLine();
    const auto addButton = [&](const char* stem, float width, float x, Handler handler) {
        addPiece(*this, stem, sixths(width), handledBy(screen, handler)).at(sixths(x), y);
    };
    // In sixths, the pieces cover 0 to 1, 1 to 2.4, 3.6 to 5 and 5 to 6. The name plate, 1.75 to
    // 4.25, closes the gap in the middle.
    addButton("header_left", 1, 0.5f, &MainScreen::logoutCallback);
    addButton("header_curve_left", 1.4f, 1.7f, &MainScreen::friendCallback);
    addButton("header_curve_right", 1.4f, 4.3f, &MainScreen::settingCallback);
    addButton("header_right", 1, 5.5f, &MainScreen::mailCallback);
    // The name plate overlaps both its neighbours.
    ui::button(*this, "header_center.png", "header_center.png",
               handledBy(screen, &MainScreen::avatarCallback))
        .stretch(sixths(2.5f), bar())
        .at(sixths(3), y);
    for (const float x : {sixths(1), sixths(5)}) ui::bar(*this, {1, bar(0.6f)}, {255, 233, 160, 70}).at(x, y);

    addIcon(*this, "help_logout_icon.png").at(sixths(0.5f), y);
    addIcon(*this, "friends_icon.png").at(sixths(1.5f), y);
    addIcon(*this, "settings_icon.png").at(sixths(4.5f), y);
    addIcon(*this, "mail_unread.png").at(sixths(5.5f) - bar(0.25f), y);
    // The envelope and its bubble stand a quarter of a bar to either side of the mail button's
    // centre, 5.5 sixths.
    const Vec2 bubble{sixths(5.5f) + bar(0.25f), y};
    addIcon(*this, "inbox_message_box_full.png").fitHeight(bar(0.4f)).at(bubble);

    const float fontSize = bar() / 3.5f;
    unreadMail_ = ui::label(*this, "", fontSize, Face::Bold).at(bubble).z(kOverButtons);
    money_ = ui::label(*this, "", fontSize, Face::Bold).color(colors::kYellow).anchor(0, 0.5f);
    title_ = ui::label(*this, "", fontSize).anchor(0, 0.5f);
    // A starting place until showAvatar() moves the texts beside the picture. Both labels must
    // exist by now.
    placeTexts(sixths(3));
}

void MainHeader::placeTexts(float left) {
    money_->setPosition(left, ui::height() - bar(0.3f));
    title_->setPosition(left, ui::height() - bar(0.6f));
}

// The title is worked out from the money, so the two change together.
void MainHeader::showMoney(int money) {
    money_->setString(formatMoney(money));
    title_->setString(PlayerClassifier::getDisplayName(money));
}

// May be called again: the old picture is found by its tag and removed first. The left edge stays
// at 2.4 sixths, and the texts begin where the picture ends.
void MainHeader::showAvatar(const std::string& picture) {
    const float side = ui::height() / 12;
    const float x = sixths(2.4f) + side / 2;
    removeChildByTag(kAvatarTag);
    ui::picture(*this, picture).fitWidth(side).at(x, headerLine()).tag(kAvatarTag);
    placeTexts(x + side);
}

void MainHeader::showUnreadMail(int count) {
    unreadMail_->setString(std::to_string(count));
}

MainFooter::MainFooter(MainScreen& screen, bool payments) {
    const float quarter = ui::width(0.25f);
    float left = 0;
    const auto addButton = [&](const char* stem, Handler handler) {
        // `left` is shared with the lambda and moves on by a quarter per call, so the order of the
        // calls is the order on screen. The first button has no dividing line.
        addPiece(*this, stem, quarter, handledBy(screen, handler)).at(left + quarter / 2, bar(0.5f));
        if (left > 0) ui::bar(*this, {1, bar()}, colors::kBlack).at(left, bar(0.5f));
        left += quarter;
    };
    addButton("footer_left_bg", &MainScreen::homeCallback);
    addButton("footer_center_bg", &MainScreen::cashCallback);
    addButton("footer_center_bg", &MainScreen::appInviteCallback);
    addButton("footer_right_bg", &MainScreen::freeGoldCallback);

    // Only the first two contents are kept, because their captions change later.
    home_ = addContent(0.58f, "icon_home.png", "Home");
    topUp_ = addContent(1.5f, "credit_card.png", "Nạp tiền");
    // Without payments this button leads to the leaderboard, as MainScreen then has no app panel.
    addContent(2.5f, "gamehot.png", payments ? "Tải app(+xu)" : "Cao thủ");
    addContent(3.44f, "icon_free_gold.png", "Tiền thưởng");
    taskIcon_ = addIcon(*this, "icon_daily_task.png").hidden();
}

MainFooter::Content MainFooter::addContent(float quarters, const std::string& icon, std::string caption) {
    Content content{addIcon(*this, icon), ui::label(*this, "", bar() / 3), ui::width(quarters / 4)};
    content.caption->setAlignment(Align::Center);
    // Also puts the icon and the caption in place; until then neither has a position.
    content.setCaption(std::move(caption));
    return content;
}

void MainFooter::Content::setCaption(std::string text) const {
    caption->setString(std::move(text));
    // The icon depends on the caption's width, so the text must be set first. Its centre stays
    // 0.29 of a bar left of the caption's edge; for a square icon, half a bar wide, that leaves a
    // gap of 0.04.
    caption->setPosition(x + bar(0.25f), bar(0.5f));
    icon->setPosition(x - caption->getContentSize().width / 2 - bar(0.04f), bar(0.5f));
}

void MainFooter::showDailyTasks(bool tasks) {
    home_.setCaption(tasks ? "Nhiệm vụ" : "Home");
    home_.icon->setVisible(!tasks);
    taskIcon_->setVisible(tasks);
    // setCaption() has just moved the home icon, even if it is hidden, so the task icon takes over
    // its new position.
    taskIcon_->setPosition(home_.icon->getPosition());
}

void MainFooter::showTopUpBonus(int percent) {
    topUp_.setCaption(fmt::format("Nạp tiền\n(+{}%)", percent));
}

void MainFooter::showAppCount(int count, bool blink) {
    // The temporary Ref keeps the badge alive until removeChild() is done, while the member is
    // already null, so that a later count builds a new badge.
    if (count == 0) return removeChild(std::exchange(badge_, nullptr).get());
    if (!badge_) {
        badge_ = ui::picture(*this, "icon_notice.png")
                     .fitHeight(ui::height(0.06f))
                     .anchor(1, 1)
                     .at(ui::width(0.75f), bar())
                     .z(kOverButtons);
        // Lets the badge's fading carry over to the number on it.
        badge_->setCascade(true);
        badgeCount_ = ui::label(*badge_, "", badge_->getContentSize().height / 2, Face::Bold)
                          .color(colors::kRed)
                          .centered();
    }
    badgeCount_->setString(std::to_string(count));
    if (!blink) return;
    // Ends an earlier blink first, so that repeated calls do not pile up actions. One cycle lasts
    // 1.4 seconds.
    stopBlinking();
    badge_->runAction(
        act::repeatForever(act::sequence({act::fadeOut(0.2f), act::fadeIn(0.4f), act::delay(0.8f)})));
}

void MainFooter::stopBlinking() {
    if (!badge_) return;
    badge_->stopAllActions();
    // The action may have been stopped in the middle of a fade, which would leave the badge faint.
    badge_->setOpacity(255);
}

}  // namespace pelvaro
