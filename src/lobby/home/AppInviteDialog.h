#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace pelvaro {

class BitmapToast;
struct AppInfo;

enum class AppInviteType { Install = 0, Rate = 1 };

/// Explains in three steps how to earn the reward for installing or rating an app, and leads to its page.
class AppInviteDialog : public ConfirmDialog {
public:
    /// `title` is the review that the player is asked to post.
    AppInviteDialog(const AppInfo& app, AppInviteType type, std::string title, const std::string& content);
    static AppInviteDialog* showAppInviteDialog(Node& parent, const AppInfo& app, AppInviteType type,
                                                const std::string& title, const std::string& content);
    /// With the texts that the server sent for the app; null, and nothing is shown, when it sent none.
    static AppInviteDialog* showIfPromoted(Node& parent, const AppInfo& app, AppInviteType type);

    void okCallback() override;

private:
    Sprite& addPhone(const std::string& content);
    void addSteps(float fontSize, float right);
    void copyReview();

    std::string link_;
    std::string review_;
    Ref<BitmapToast> toast_;
};

}  // namespace pelvaro
