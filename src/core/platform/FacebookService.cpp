/*
 * Traffic with the social network runs in two directions. Requests go out through a service
 * object, which adds its app id and stays silent until setEventListener has given it a listener.
 * Answers come back through the free Java_ functions, which turn nulls into failures or blanks and
 * queue a call on the main thread. They reach the listener through one slot shared by all
 * services, so an answer goes to the listener set last, even if another service asked.
 */
#include "core/platform/FacebookService.h"

#include "core/platform/JavaMethods.h"
#include "core/session/ServerSettings.h"
#include "core/session/SwitchScene.h"
#include "engine/Director.h"

namespace pelvaro {
namespace {

using ListenerSlot = Weak<FacebookEventListener>;

/// Calls whoever is listening by the time the main thread gets to it.
template <class... Parameters, class... Args>
void report(void (FacebookEventListener::*notify)(Parameters...), Args... args) {
    // The arguments are captured by value because the lambda can run after the reporting function
    // has returned. They are deduced apart from the listener's parameters, so a literal "" travels
    // as a pointer and becomes a string at the call.
    Director::getInstance().runOnMainThread([=] {
        if (auto* listener = Java_com_vq_game_client_FacebookServiceAndroid_getFacebookListener())
            (listener->*notify)(args...);
    });
}

/// The status of a report that came without its data.
SocialStatus asFailure(int status) {
    // Only 0 is changed, to Failure. 2 stays Cancelled, and an unknown value such as 7 passes
    // through as it is.
    return SocialStatus{status} == SocialStatus::Success ? SocialStatus::Failure : SocialStatus{status};
}

JavaText textAt(const std::vector<JavaText>& texts, std::size_t index) {
    // An index past the end reads as null, so arrays of unequal length need no separate check.
    return index < texts.size() ? texts[index] : std::nullopt;
}

}  // namespace

FacebookService::FacebookService() : FacebookService(ServerSettings::current()->fbAppId) {}
FacebookService::FacebookService(std::string appId) : appId_(std::move(appId)) {}

std::unique_ptr<FacebookService> FacebookService::create(std::string appId) {
    return std::make_unique<FacebookService>(std::move(appId));
}

FacebookService::~FacebookService() {
    // The slot may by now hold the listener of a newer service, which must go on hearing reports.
    // It is cleared only while it still holds this service's own.
    if (listener_ && listener_.get() == Java_com_vq_game_client_FacebookServiceAndroid_getFacebookListener())
        Java_com_vq_game_client_FacebookServiceAndroid_clearFacebookEventListener();
}

void FacebookService::setEventListener(FacebookEventListener* listener) {
    // The member decides whether this service may make calls; the shared slot decides who hears
    // the answers. Both have to be set, or requests would be dropped or answers would go
    // elsewhere.
    listener_ = listener;
    Java_com_vq_game_client_FacebookServiceAndroid_setFacebookListener(listener);
}

void FacebookService::doLogin() const {
    if (listener_) java::call(java::kDoLogin, {appId_});
}

void FacebookService::doLogout() const {
    if (listener_) java::call(java::kDoLogout, {appId_});
}

bool FacebookService::isFacebookLogedIn() const {
    // False also covers a service without a listener and a platform that gives no answer, so it
    // does not prove that the user is logged out.
    return listener_ && java::callOr(false, java::kIsLoggedIn, {appId_});
}

bool FacebookService::hasGrantedUserFriends() const {
    return listener_ && java::callOr(false, java::kHasGrantedUserFriends, {appId_});
}

std::string FacebookService::getFBId() const {
    return listener_ ? java::callForText(java::kGetSocialId, {appId_}) : "";
}

int FacebookService::getFBLoginFrom() const {
    return listener_ ? java::callOr(0, java::kGetLoginFrom, {appId_}) : 0;
}

void FacebookService::setFBLoginFrom(int origin) const {
    if (listener_) java::call(java::kSetLoginFrom, {appId_, origin});
}

void FacebookService::selectFacebookFriendToInvite(bool invitable, int pageSize) const {
    if (listener_) java::call(java::kSelectFriendToInvite, {appId_, invitable, pageSize});
}

void FacebookService::getFriendsFromFB(bool invitable, const std::string& cursor, int pageSize) const {
    // The cursor is the one handed to onFBFriendListReturn with the previous page, so
    // selectFacebookFriendToInvite has to come first.
    if (listener_) java::call(java::kGetFriends, {appId_, invitable, cursor, pageSize});
}

void FacebookService::showInviteFriendPopup(const std::vector<std::string>& inviteIds) const {
    if (listener_) java::call(java::kShowInvitePopup, {appId_, inviteIds});
}

void FacebookService::showFacebookAds(int /*placement*/, int width, int height) {
    // Static, so it needs neither a listener nor an app id. The placement is not passed on.
    java::call(java::kShowNativeAd, {width, height});
}

void FacebookService::openURLFanpage() {
    SwitchScene::switchToWebView(ServerSettings::current()->fbFanPage);
}

void Java_com_vq_game_client_FacebookServiceAndroid_onFBLogin(int status, const JavaText& token,
                                                              const JavaText& socialId,
                                                              const JavaText& name) {
    // One null among the three is enough to turn a success into a failure with blank texts, so a
    // listener that sees Success can use all of them.
    if (token && socialId && name)
        report(&FacebookEventListener::onFBLogin, SocialStatus{status}, *token, *socialId, *name);
    else
        report(&FacebookEventListener::onFBLogin, asFailure(status), "", "", "");
}

void Java_com_vq_game_client_FacebookServiceAndroid_onFBLogout(int status) {
    report(&FacebookEventListener::onFBLogout, SocialStatus{status});
}

void Java_com_vq_game_client_FacebookServiceAndroid_onFBFriendListReturn(int status,
                                                                         const JavaTexts& inviteIds,
                                                                         const JavaTexts& names,
                                                                         const JavaTexts& pictureUrls,
                                                                         const JavaText& cursor) {
    std::vector<FriendFacebookInfo> friends;
    // A null cursor is not a failure: it reaches the listener as an empty text. Only the three
    // arrays are required.
    if (!inviteIds || !names || !pictureUrls)
        return report(&FacebookEventListener::onFBFriendListReturn, asFailure(status), friends, "");

    // The ids set the length, and the arrays are matched by index. With ids a, b, c, names A, null
    // and no pictures, only A is kept, with an empty picture: b has a null name and c has none.
    for (std::size_t i = 0; i < inviteIds->size(); ++i) {
        const JavaText inviteId = textAt(*inviteIds, i);
        const JavaText name = textAt(*names, i);
        if (inviteId && name) friends.push_back({*name, textAt(*pictureUrls, i).value_or(""), *inviteId});
    }
    report(&FacebookEventListener::onFBFriendListReturn, SocialStatus{status}, friends, cursor.value_or(""));
}

void Java_com_vq_game_client_FacebookServiceAndroid_onFBFriendInvited(int status, const JavaTexts& invited) {
    std::map<std::string, std::string> texts;
    // Unlike the friend list, any status but Success drops the texts, even when they are present.
    if (SocialStatus{status} != SocialStatus::Success || !invited)
        return report(&FacebookEventListener::onFBFriendInvited, asFailure(status), texts);

    // Null entries are skipped and duplicates merge into one key. An array of nulls still ends as
    // a success, with an empty map.
    for (const JavaText& text : *invited)
        if (text) texts[*text] = *text;
    report(&FacebookEventListener::onFBFriendInvited, SocialStatus::Success, texts);
}

void Java_com_vq_game_client_FacebookServiceAndroid_setFacebookListener(FacebookEventListener* listener) {
    service<ListenerSlot>() = listener;
}

void Java_com_vq_game_client_FacebookServiceAndroid_clearFacebookEventListener() {
    service<ListenerSlot>().reset();
}

FacebookEventListener* Java_com_vq_game_client_FacebookServiceAndroid_getFacebookListener() {
    return service<ListenerSlot>().get();
}

}  // namespace pelvaro
