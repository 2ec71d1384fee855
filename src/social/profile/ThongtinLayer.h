#pragma once

#include <array>
#include <memory>

#include "core/platform/FacebookService.h"
#include "engine/Layer.h"
#include "engine/Menu.h"

namespace pelvaro {

class BitmapToast;
class EditBox;
class ProfileScene;
struct ProfileInfo;
namespace HMQCommon {
class CMEditBox;
}

/// The "Thông tin" tab: the avatar, name and money of a player and four fields about them. On the player's
/// own profile the fields can be edited and sent, and the server may offer one rename and a social link.
class ThongtinLayer : public Layer, public FacebookEventListener {
public:
    static constexpr int kFieldCount = 4;

    ThongtinLayer(ProfileScene& screen, std::string playerName, const ProfileInfo& profile);
    ~ThongtinLayer() override;

    void showRenameForm(bool shown);
    void showFBLinkButton(bool shown);
    void onFBLogin(SocialStatus status, const std::string& token, const std::string& socialId,
                   const std::string& name) override;

private:
    void addFieldRow(int row, float baseline, const std::string& value);
    void onFieldEdited(int row);
    void updateProfile();
    void editName();
    void rename();
    void onRenameResult(int result);
    void link();
    void onLinkResult(int result);
    void showMessage(const std::string& text, int lines = 0, float seconds = 3);

    Weak<ProfileScene> screen_;
    std::string playerName_;
    std::string ownName_;
    bool ownProfile_;
    Ref<Label> name_;
    std::array<Ref<MenuItemLabel>, kFieldCount> values_;
    std::array<Ref<HMQCommon::CMEditBox>, kFieldCount> boxes_;
    Ref<HMQCommon::CMEditBox> renameBox_;
    Ref<MenuItemImage> okButton_;
    Ref<MenuItemImage> editButton_;
    Ref<MenuItemImage> linkButton_;
    Ref<BitmapToast> warningToast_;
    Ref<BitmapToast> messageToast_;
    std::unique_ptr<FacebookService> social_;
};

}  // namespace pelvaro
