#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Tracked.h"

namespace pelvaro {

/// The platform may report other values; all of them are failures.
enum class SocialStatus { Success = 0, Failure = 1, Cancelled = 2 };

/// A friend on the social network.
struct FriendFacebookInfo {
    std::string friendName;
    std::string pictureUrl;
    std::string inviteId;
};

/// Hears the social network's answers, on the main thread. A success always comes with its data: one that
/// the platform reports without arrives as a failure.
class FacebookEventListener : public virtual Tracked {
public:
    virtual void onFBLogin(SocialStatus, const std::string& /*token*/, const std::string& /*socialId*/,
                           const std::string& /*name*/) {}
    virtual void onFBLogout(SocialStatus) {}
    virtual void onFBFriendListReturn(SocialStatus, const std::vector<FriendFacebookInfo>& /*friends*/,
                                      const std::string& /*cursor*/) {}
    /// Each of the texts that the network returned for the invitations maps to itself.
    virtual void onFBFriendInvited(SocialStatus, const std::map<std::string, std::string>& /*invited*/) {}
};

/// A screen's handle on the social network. Until it has a listener, its calls do nothing.
class FacebookService {
public:
    /// With the app id of the configuration.
    FacebookService();
    explicit FacebookService(std::string appId);
    static std::unique_ptr<FacebookService> create(std::string appId);
    FacebookService(const FacebookService&) = delete;
    FacebookService& operator=(const FacebookService&) = delete;
    ~FacebookService();

    /// Reports go to the listener that any service was given last.
    void setEventListener(FacebookEventListener* listener);
    void setFbAppId(std::string appId) { appId_ = std::move(appId); }
    const std::string& getFbAppId() const { return appId_; }

    void doLogin() const;
    void doLogout() const;
    bool isFacebookLogedIn() const;
    bool hasGrantedUserFriends() const;
    std::string getFBId() const;
    /// Where in the client the login was made; 0 for the login screen or nowhere.
    int getFBLoginFrom() const;
    void setFBLoginFrom(int origin) const;

    /// Asks for the first page of friends.
    void selectFacebookFriendToInvite(bool invitable, int pageSize) const;
    /// Asks for the page after the one that came with `cursor`.
    void getFriendsFromFB(bool invitable, const std::string& cursor, int pageSize) const;
    void showInviteFriendPopup(const std::vector<std::string>& inviteIds) const;

    static void showFacebookAds(int placement, int width, int height);
    /// The platform takes its advert down by itself.
    static void hideFacebookAds() {}
    static void openURLFanpage();

private:
    std::string appId_;
    Weak<FacebookEventListener> listener_;
};

// The platform's reports, from any thread. An empty optional is a null of the platform's.

using JavaText = std::optional<std::string>;
using JavaTexts = std::optional<std::vector<JavaText>>;

void Java_com_vq_game_client_FacebookServiceAndroid_onFBLogin(int status, const JavaText& token,
                                                              const JavaText& socialId, const JavaText& name);
void Java_com_vq_game_client_FacebookServiceAndroid_onFBLogout(int status);
void Java_com_vq_game_client_FacebookServiceAndroid_onFBFriendListReturn(int status,
                                                                         const JavaTexts& inviteIds,
                                                                         const JavaTexts& names,
                                                                         const JavaTexts& pictureUrls,
                                                                         const JavaText& cursor);
void Java_com_vq_game_client_FacebookServiceAndroid_onFBFriendInvited(int status, const JavaTexts& invited);

// Who hears them. Main thread only.

void Java_com_vq_game_client_FacebookServiceAndroid_setFacebookListener(FacebookEventListener* listener);
void Java_com_vq_game_client_FacebookServiceAndroid_clearFacebookEventListener();
FacebookEventListener* Java_com_vq_game_client_FacebookServiceAndroid_getFacebookListener();

}  // namespace pelvaro
