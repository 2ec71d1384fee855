/*
 * Reads and writes the login form's values in the settings store, each under its own key. The
 * password goes through seal() on its way in and unseal() on its way out, so those two must stay a
 * matching pair.
 */
#include "lobby/login/StoredLogin.h"

#include "core/session/Credentials.h"
#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

constexpr auto kNameKey = "username";
constexpr auto kPasswordKey = "password";
constexpr auto kRememberKey = "autoLoginChecked";
constexpr auto kLoggedInKey = "loginsuccess";
constexpr auto kHotlineKey = "showHotLine";

SettingsStore& store() {
    return SettingsStore::getInstance();
}

}  // namespace

std::string StoredLogin::getName() {
    return store().getString(kNameKey);
}

void StoredLogin::setName(const std::string& name) {
    store().setString(kNameKey, name);
}

std::string StoredLogin::getPassword() {
    return credentials::unseal(store().getString(kPasswordKey));
}

void StoredLogin::setPassword(const std::string& password) {
    store().setString(kPasswordKey, credentials::seal(password));
}

bool StoredLogin::isRemembered() {
    // Counts as ticked until a choice has been stored.
    return store().getBool(kRememberKey, true);
}

void StoredLogin::setRemembered(bool remembered) {
    store().setBool(kRememberKey, remembered);
}

bool StoredLogin::hasEverLoggedIn() {
    return store().getBool(kLoggedInKey);
}

void StoredLogin::noteLoggedIn() {
    store().setBool(kLoggedInKey, true);
    // Flushed at once, unlike the other values set here.
    store().flush();
}

bool StoredLogin::isHotlineShown() {
    return store().getBool(kHotlineKey);
}

// One way: no method here turns the flag off again.
void StoredLogin::showHotline() {
    store().setBool(kHotlineKey, true);
}

}  // namespace pelvaro
