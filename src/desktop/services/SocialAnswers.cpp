/*
 * Answers the bridge's social calls from settings and generated names. Results of logging in,
 * logging out, listing friends and inviting do not come back as return values: they go through the
 * same `Java_com_vq_game_client_FacebookServiceAndroid` functions that take the platform's
 * callbacks. Whether the player is logged in is a stored flag that counts only in practice mode;
 * without it, logging in reports a cancellation, and friend lists and invitations report failure.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/platform/FacebookService.h"
#include "core/platform/SharedDataManager.h"
#include "core/session/Hosts.h"
#include "core/session/model/Text.h"
#include "desktop/services/Answer.h"
#include "desktop/services/Services.h"
#include "engine/SettingsStore.h"

// The desktop has no social network. For practice it offers a made-up account with made-up friends.
namespace pelvaro::desktop {
namespace {

constexpr char kLoggedInKey[] = "desktop.social.loggedIn";
constexpr char kLoginOriginKey[] = "desktop.social.loginOrigin";
constexpr char kPracticeName[] = "Người chơi thử";
constexpr int kSocialScreensOrigin = 1;
constexpr int kSuccess = static_cast<int>(SocialStatus::Success);

constexpr const char* kFamilyNames[] = {"Nguyễn", "Trần", "Lê", "Phạm", "Hoàng", "Vũ", "Đặng"};
constexpr const char* kGivenNames[] = {"An", "Bình", "Châu", "Dũng", "Giang", "Hà", "Khánh", "Linh", "Minh"};
// The two counts have no common factor, so stepping through both at once gives every name once.
constexpr int kFriendCount = std::size(kFamilyNames) * std::size(kGivenNames);

SettingsStore& store() {
    return SettingsStore::getInstance();
}

std::string practiceId() {
    // Built from the client id, so the account stays the same as long as that id does.
    return "practice" + SharedDataManager::getClientId().substr(0, 8);
}

void logIn(bool practice) {
    if (!practice) {
        constexpr int kCancelled = static_cast<int>(SocialStatus::Cancelled);
        return Java_com_vq_game_client_FacebookServiceAndroid_onFBLogin(kCancelled, {}, {}, {});
    }
    // Stored before the callback, so that code which reacts to the login already finds the player
    // logged in.
    store().setBool(kLoggedInKey, true);
    Java_com_vq_game_client_FacebookServiceAndroid_onFBLogin(kSuccess, "token-" + practiceId(), practiceId(),
                                                             kPracticeName);
}

void logOut() {
    // Removed first for the same reason: a listener that asks during the callback gets the new
    // state.
    store().remove(kLoggedInKey);
    Java_com_vq_game_client_FacebookServiceAndroid_onFBLogout(kSuccess);
}

/// The cursor is the number of friends already delivered, and empty after the last page.
void reportFriends(bool loggedIn, const std::string& cursor, int pageSize) {
    if (!loggedIn) {
        constexpr int kFailure = static_cast<int>(SocialStatus::Failure);
        return Java_com_vq_game_client_FacebookServiceAndroid_onFBFriendListReturn(kFailure, {}, {}, {}, {});
    }
    // An empty cursor means that nothing is left, so it starts at the end and gives an empty page,
    // not the first one. Numbers outside the list are brought back to its bounds.
    const int first = cursor.empty() ? kFriendCount : std::clamp(leadingInteger(cursor), 0, kFriendCount);
    // With 63 friends and pages of 25, cursor "50" gives first = 50 and end = 50 + 13 = 63, so the
    // next cursor is empty. Cursor "0" gives end = 25 and the next cursor "25". A negative page
    // size counts as 0.
    const int end = first + std::clamp(pageSize, 0, kFriendCount - first);
    std::vector<JavaText> ids, names, pictures;
    for (int i = first; i < end; ++i) {
        ids.emplace_back(fmt::format("friend{:02}", i));
        // Friend 7 takes family name 7 % 7 = 0 and given name 7 % 9 = 7, "Nguyễn Linh".
        names.emplace_back(fmt::format("{} {}", kFamilyNames[i % std::size(kFamilyNames)],
                                       kGivenNames[i % std::size(kGivenNames)]));
        pictures.emplace_back(ownWebUrl(fmt::format("/social/friends/{}.png", i)));
    }
    Java_com_vq_game_client_FacebookServiceAndroid_onFBFriendListReturn(
        kSuccess, ids, names, pictures, end < kFriendCount ? std::to_string(end) : "");
}

void reportInvited(bool loggedIn, const std::vector<std::string>& ids) {
    // The ids come back as they were given, also on failure; nobody is contacted.
    Java_com_vq_game_client_FacebookServiceAndroid_onFBFriendInvited(
        static_cast<int>(loggedIn ? SocialStatus::Success : SocialStatus::Failure),
        std::vector<JavaText>(ids.begin(), ids.end()));
}

}  // namespace

void answerSocialCalls(bool practice) {
    using AppId = const std::string&;
    // Evaluated at each call, so it follows later logins. A flag left over from a practice run has
    // no effect without practice mode.
    const auto loggedIn = [practice] { return practice && store().getBool(kLoggedInKey); };

    answer(java::kDoLogin, [practice] { logIn(practice); });
    answer(java::kDoLogout, logOut);
    answer(java::kIsLoggedIn, loggedIn);
    answer(java::kHasGrantedUserFriends, loggedIn);
    answer(java::kGetSocialId, [loggedIn] { return loggedIn() ? practiceId() : ""; });
    // A device that has never logged in anywhere reports the social screens as its origin.
    answer(java::kGetLoginFrom, [] { return store().getInteger(kLoginOriginKey, kSocialScreensOrigin); });
    // The application id is ignored, so there is one origin for the whole settings store. Logging
    // out leaves it in place.
    answer(java::kSetLoginFrom, [](AppId, int origin) { store().setInteger(kLoginOriginKey, origin); });
    answer(java::kSelectFriendToInvite,
           [loggedIn](AppId, bool, int pageSize) { reportFriends(loggedIn(), "0", pageSize); });
    answer(java::kGetFriends, [loggedIn](AppId, bool, const std::string& cursor, int pageSize) {
        reportFriends(loggedIn(), cursor, pageSize);
    });
    answer(java::kShowInvitePopup,
           [loggedIn](AppId, const std::vector<std::string>& ids) { reportInvited(loggedIn(), ids); });
}

}  // namespace pelvaro::desktop
