#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace pelvaro {

class MainScreen;

/// The main screen's top bar: leave, friends, the player's avatar and money, settings, mail.
class MainHeader : public Node {
public:
    explicit MainHeader(MainScreen& screen);

    void showMoney(int money);
    void showAvatar(const std::string& picture);
    void showUnreadMail(int count);
    bool showsNoMail() const { return unreadMail_->getString() == "0"; }

private:
    void placeTexts(float left);

    Ref<Label> money_;
    Ref<Label> title_;
    Ref<Label> unreadMail_;
};

/// The main screen's bottom bar: home or tasks, top-up, app installs or leaderboard, free gold.
class MainFooter : public Node {
public:
    MainFooter(MainScreen& screen, bool payments);

    /// The left button leads either to the daily tasks or home.
    void showDailyTasks(bool tasks);
    bool showsDailyTasks() const { return taskIcon_->isVisible(); }
    void showTopUpBonus(int percent);

    /// The badge on the app-install button; 0 takes it away.
    void showAppCount(int count, bool blink);
    void stopBlinking();

private:
    /// What stands on one button, about the point `x`.
    struct Content {
        Ref<Sprite> icon;
        Ref<Label> caption;
        float x = 0;

        void setCaption(std::string text) const;
    };
    Content addContent(float quarters, const std::string& icon, std::string caption);

    Content home_;
    Content topUp_;
    Ref<Sprite> taskIcon_;
    Ref<Sprite> badge_;
    Ref<Label> badgeCount_;
};

}  // namespace pelvaro
