/*
 * Device requests go straight to Java methods described in JavaMethods.h, with no state kept here.
 * The two queries receive an int and take 1 as yes; their fallbacks decide the answer when Java
 * gives none.
 */
#include "core/platform/Device.h"

#include "core/platform/JavaMethods.h"

namespace pelvaro {

bool NetworkReachabilityChecker::networkAvailable() {
    // The fallback is 1, so a platform that cannot answer leaves the client online.
    return java::callOr(1, java::kIsInternetAvailable) == 1;
}

bool PromoteAppHandler::isInstalled(const std::string& packageId) {
    // Here the fallback is 0: without an answer, the app counts as not installed.
    return java::callOr(0, java::kIsInstalled, {packageId}) == 1;
}

void AppStoreNavigator::navigateForRating(const std::string& link) {
    java::call(java::kNavigateToMarket, {link});
}
void AppStoreNavigator::vibrate() {
    java::call(java::kVibrate);
}

void NSMessageCompose::sendMailTo(const std::string& address) {
    java::call(java::kSendMail, {address});
}

void NSMessageCompose::navigateTotninahn(const std::string& number, const std::string& text) {
    java::call(java::kSendTextMessage, {number, text});
}

void NSMessageCompose::sendtninahnAndroid(const std::string& number, const std::string& text) {
    navigateTotninahn(number, text);
}

void PhoneDialer::dial(const std::string& number) {
    java::call(java::kCallSupporter, {number});
}

void DeviceClipboard::copy(const std::string& text) {
    java::call(java::kCopyToClipboard, {text});
}

}  // namespace pelvaro
