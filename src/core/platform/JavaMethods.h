/*
 * A table of the Java methods that native code calls, each given by class, name and JNI signature,
 * with small wrappers that hand an entry and its arguments to the one JavaBridge. Java finds a
 * method by these exact strings, so odd spellings must stay as they are unless the Java side
 * changes with them. The C++ compiler does not compare arguments with a signature: their order,
 * number and types have to be kept in step by hand.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/JavaBridge.h"

/// The methods of the platform's side, shared by the code that calls them and the code that answers.
namespace pelvaro::java {

// Holds plain pointers to literals, so that the entries below can be compile-time constants.
struct Method {
    const char* className;
    const char* name;
    const char* signature;

    // Implicit, so that a table entry can be passed straight to the wrappers, which also accept
    // the JavaMethod built by logEventWithPairs.
    operator JavaMethod() const { return {className, name, signature}; }
};

// The bridge's result is dropped, so a caller does not learn whether the method ran. Where that
// matters, use callOr with a telling fallback.
inline void call(const JavaMethod& method, const JavaArgs& args = {}) {
    JavaBridge::getInstance().call(method, args);
}
// T comes from the fallback alone, so the fallback's type should fit the signature's return type:
// an int for I, a bool for Z, a std::string for a Java String.
template <class T>
T callOr(T fallback, const JavaMethod& method, const JavaArgs& args = {}) {
    return JavaBridge::getInstance().callOr(std::move(fallback), method, args);
}
/// Empty when the method is missing.
inline std::string callForText(const JavaMethod& method, const JavaArgs& args = {}) {
    // An explicit std::string, because a bare "" would make T a character pointer.
    return callOr(std::string(), method, args);
}

inline constexpr char kGivesText[] = "()Ljava/lang/String;";
inline constexpr char kTakesText[] = "(Ljava/lang/String;)V";
inline constexpr char kTakesTwoTexts[] = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr char kTextToText[] = "(Ljava/lang/String;)Ljava/lang/String;";

// JNI writes class names with slashes in place of dots.
inline constexpr char kActivity[] = "com/vq/game/client/MainActivity";
inline constexpr Method kGetClientId{kActivity, "getClientId", kGivesText};
inline constexpr Method kGetAppId{kActivity, "getAppId", kGivesText};
inline constexpr Method kGetContentProviderId{kActivity, "getContentProviderId", "()I"};
inline constexpr Method kGetSubContentProvider{kActivity, "getSubContentProvider", kGivesText};
inline constexpr Method kGetMacAddress{kActivity, "getMacAddress", kGivesText};
inline constexpr Method kGetClientInfo{kActivity, "getClientInfo",
                                       "(IILjava/lang/String;)Ljava/lang/String;"};
inline constexpr Method kGetEmailAddress{kActivity, "getEmailAddress", kGivesText};
inline constexpr Method kLoadDeepLinkUrl{kActivity, "loadDeelLinkURL", kGivesText};
inline constexpr Method kGetTelcoMnc{kActivity, "getTelcoMNC", kGivesText};
inline constexpr Method kGetTelcoName{kActivity, "getTelcoName", kGivesText};
inline constexpr Method kGetTelcoMcc{kActivity, "getTelcoMCC", kGivesText};
inline constexpr Method kGetTelcoIsoMcc{kActivity, "getTelcoIsoMCC", kGivesText};
inline constexpr Method kReadFromStorageDir{kActivity, "readFromStorageDir", kGivesText};
inline constexpr Method kWriteToStorageDir{kActivity, "writeToStorageDir", kTakesText};
inline constexpr Method kSystemFormatDate{kActivity, "systemFormatDate",
                                          "(DLjava/lang/String;)Ljava/lang/String;"};
inline constexpr Method kIsReviewByHuman{kActivity, "isReviewByHuman", "(ILjava/lang/String;)I"};
inline constexpr Method kPostBaotriToServer{kActivity, "postBaotriToServer", "(ILjava/lang/String;)V"};
// This answer and that of kIsInstalled are ints rather than booleans, which is why their callers
// compare with 1.
inline constexpr Method kIsInternetAvailable{kActivity, "isInternetAvailable", "()I"};
inline constexpr Method kIsInstalled{kActivity, "isInstalled", "(Ljava/lang/String;)I"};
inline constexpr Method kNavigateToMarket{kActivity, "navigateToGoogleMarket", kTakesText};
inline constexpr Method kOpenUrl{kActivity, "openUrl", kTakesText};
inline constexpr Method kVibrate{kActivity, "vibrate", "()V"};
inline constexpr Method kSendMail{kActivity, "sendMail", kTakesText};
inline constexpr Method kSendTextMessage{kActivity, "sendtn", kTakesTwoTexts};
inline constexpr Method kCallSupporter{kActivity, "callSupporter", kTakesText};
inline constexpr Method kCopyToClipboard{kActivity, "copyToClipboard", kTakesText};
inline constexpr Method kShowNativeAd{kActivity, "showNativeAd", "(II)V"};
inline constexpr Method kLogEvent{kActivity, "logEvent", kTakesText};
// Shares its Java name with logEventWithPairs; the leading D in the signature tells the overloads
// apart.
inline constexpr Method kLogEventWithNumber{kActivity, "logEventWithPara",
                                            "(DLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr Method kLogPurchase{kActivity, "logPurchase", "(DLjava/lang/String;)V"};
// Four pairs give the longest signature in use, with nine strings.
inline constexpr int kMaxEventPairs = 4;
/// Takes an event's name and that many pairs of key and value.
inline JavaMethod logEventWithPairs(int pairs) {
    std::string signature = "(";
    // The loop runs once more than twice the pairs, to make room for the event's name: two pairs
    // give five strings. FacebookLog fills its arguments in the same order, name first.
    for (int i = 0; i <= 2 * pairs; ++i) signature += "Ljava/lang/String;";
    return {kActivity, "logEventWithPara", signature + ")V"};
}

inline constexpr char kUtility[] = "com/vq/game/client/Utility";
// J is a 64-bit integer, so the value passed must be that wide, and a fallback for the getter
// below too.
inline constexpr Method kSetTimeStampForKey{kUtility, "setTimeStampForKey", "(Ljava/lang/String;J)V"};
inline constexpr Method kGetTimeStampForKey{kUtility, "getTimeStampForKey", "(Ljava/lang/String;)J"};

// Every method of this class takes the app id as its first argument.
inline constexpr char kSocial[] = "com/vq/game/client/FacebookServiceAndroid";
inline constexpr Method kDoLogin{kSocial, "doLogin", kTakesText};
inline constexpr Method kDoLogout{kSocial, "doLogout", kTakesText};
inline constexpr Method kIsLoggedIn{kSocial, "isFacebookLogedIn", "(Ljava/lang/String;)Z"};
inline constexpr Method kHasGrantedUserFriends{kSocial, "hasGrantedUserFriends", "(Ljava/lang/String;)Z"};
inline constexpr Method kSelectFriendToInvite{kSocial, "selectFacebookFriendToInvite",
                                              "(Ljava/lang/String;ZI)V"};
// The cursor stands between the flag and the page size, unlike in kSelectFriendToInvite, which has
// none.
inline constexpr Method kGetFriends{kSocial, "getFriendsFromFB", "(Ljava/lang/String;ZLjava/lang/String;I)V"};
inline constexpr Method kGetLoginFrom{kSocial, "getFBLoginFrom", "(Ljava/lang/String;)I"};
inline constexpr Method kSetLoginFrom{kSocial, "setFBLoginFrom", "(Ljava/lang/String;I)V"};
// The ids travel as a single array of strings after the app id, so their number does not alter the
// signature.
inline constexpr Method kShowInvitePopup{kSocial, "showInviteFriendPopup",
                                         "(Ljava/lang/String;[Ljava/lang/String;)V"};
inline constexpr Method kGetSocialId{kSocial, "getFBId", kTextToText};

inline constexpr char kWebView[] = "org/mivra/utilities/KXWebView";
// KXWebView calls this before each of the other methods here and skips them when it returns no
// object.
inline constexpr Method kGetWebView{kWebView, "getKXWebView", "()Ljava/lang/Object;"};
// The four ints are x, y, width and height, in that order.
inline constexpr Method kDisplayWebView{kWebView, "displayWebView", "(IIII)V"};
inline constexpr Method kUpdateUrl{kWebView, "updateURL", kTakesText};
inline constexpr Method kRemoveWebView{kWebView, "removeWebView", "()V"};
inline constexpr Method kGetTitle{kWebView, "getTitle", kGivesText};
inline constexpr Method kCanGoBack{kWebView, "canGoBack", "()Z"};
inline constexpr Method kGoBack{kWebView, "goBack", "()V"};

// Both methods return text, so they are called through callForText and a missing one reads as
// empty.
inline constexpr char kHtmlLoader[] = "com/vq/game/client/HTMLContentLoader";
inline constexpr Method kGetHtmlContent{kHtmlLoader, "getHtmlContent", kTextToText};
inline constexpr Method kGetTagValue{kHtmlLoader, "getTagValue",
                                     "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"};

// Dates cross the bridge as text in both directions, so both sides must agree on the format.
inline constexpr char kDatePicker[] = "com/vq/game/client/CMDatePicker";
inline constexpr Method kGetDate{kDatePicker, "getDate", kTextToText};
inline constexpr Method kSetDate{kDatePicker, "setDate", kTakesTwoTexts};
inline constexpr Method kSetPickerVisible{kDatePicker, "setVisible", "(Z)V"};
inline constexpr Method kSetPickerRect{kDatePicker, "setViewRect", "(IIII)V"};

}  // namespace pelvaro::java
