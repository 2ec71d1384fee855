#pragma once

#include <memory>
#include <vector>

#include "core/platform/FacebookService.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class CommonButton;
class GXMultiColumnTableView;
class Label;
class Sprite;
namespace http {
struct Response;
}

/// A friend of the social network in the invitation grid: picture, name, and a tick when chosen.
class FriendFacebookCell : public Node {
public:
    FriendFacebookCell(const FriendFacebookInfo& info, float side);

    const FriendFacebookInfo& getInfo() const { return info_; }
    bool isTicked() const { return ticked_; }
    void setTicked(bool ticked);

private:
    void onPicture(const http::Response& response);

    FriendFacebookInfo info_;
    bool ticked_ = false;
    float pictureSide_;
    Ref<Sprite> picture_;
    Ref<Node> tick_;
};

/// "Mời bạn Facebook": the player's social friends who may still be invited, page by page. The ticked ones
/// are invited through the network's own popup, and the invitations are reported to the server for their
/// reward.
class FacebookFriendScene : public EventScene, public FacebookEventListener {
public:
    static constexpr int kPageSize = 25;
    static constexpr int kMostInvited = 50;

    FacebookFriendScene();
    static Ref<Scene> scene() { return make<FacebookFriendScene>(); }

    std::string screenName() const override { return "FacebookFriendScene"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;
    void onFBFriendListReturn(SocialStatus status, const std::vector<FriendFacebookInfo>& friends,
                              const std::string& cursor) override;
    void onFBFriendInvited(SocialStatus status, const std::map<std::string, std::string>& invited) override;

    /// Set while a page is being fetched, for every instance of the screen.
    static bool isLoading() { return loading_; }

protected:
    void onEnterTransitionDidFinish() override;

private:
    void removeInvitedFriends(const std::vector<FriendFacebookInfo>& page);
    void onInvitedFriendsReturn(BufferReader& in);
    void onInviteBonus(BufferReader& in);
    void loadNextFacebookFriends(int count);
    void scrollViewDidScroll();
    void updateUI();
    void showEmptyView(const std::string& text = {});
    void cellTouched(int index);
    void invite();
    void showTickedCount();
    int tickedCount() const;
    void reloadGrid();

    static bool loading_;

    std::unique_ptr<FacebookService> social_;
    std::vector<Ref<FriendFacebookCell>> cells_;
    std::vector<FriendFacebookInfo> pending_;
    std::vector<std::string> pendingKeys_;
    std::vector<std::string> sentKeys_;
    std::string cursor_;
    bool morePages_ = true;
    Ref<GXMultiColumnTableView> grid_;
    Ref<Label> counter_;
    Ref<Label> emptyView_;
    Ref<CommonButton> inviteButton_;
};

}  // namespace pelvaro
