#include "core/session/SettingsDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "core/session/Settings.h"
#include "core/session/SharedPreferences.h"
#include "core/session/model/Money.h"
#include "core/session/model/Text.h"
#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

using nlohmann::json;

/// What a document that lacks a key does to its value.
enum Absent { Keeps, Resets };

/// The values that a number may take; one outside is held to the nearer end.
struct Range {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();
};

/// The connection's times, in milliseconds. A period under a second would have the client reconnect or report
/// the wait once a frame; the ping, which goes once a silence, may go at once.
constexpr Range kPeriod{1'000, 600'000};
constexpr Range kPingInterval{0, 600'000};
/// Attempts to reconnect, and periods to wait for an answer: past this many the server is not coming back.
constexpr Range kAttempts{0, 100};

struct Key {
    const char* name;
    std::variant<std::string Settings::*, int Settings::*, bool Settings::*> field;
    Absent absent = Keeps;
    Range range = {};
};

const Key kKeys[] = {
    {"phonenumber", &Settings::phoneNumber},
    {"version", &Settings::version},
    {"minversion", &Settings::minVersion},
    {"previewversion", &Settings::previewVersion},
    {"promotetimeout", &Settings::promoteTimeout},
    {"timeout", &Settings::timeout, Keeps, kPeriod},
    {"pinginterval", &Settings::pingInterval, Keeps, kPingInterval},
    {"resendtime", &Settings::resendTime, Keeps, kAttempts},
    {"reconnecttime", &Settings::reconnectTime, Keeps, kAttempts},
    {"dailybonus", &Settings::dailyBonus},
    {"port", &Settings::port},
    {"admobtype", &Settings::admobType},
    {"fbcbonus", &Settings::fbcBonus},
    {"fblbonus", &Settings::fblBonus},
    {"fbivfbonus", &Settings::fbivfBonus},
    {"fbabonus", &Settings::fbaBonus},
    {"recommentbonus", &Settings::recommentBonus},
    {"newgamebonus", &Settings::newGameBonus},
    {"serveripaddress", &Settings::serverIpAddress},
    {"newsip", &Settings::newsIp},
    {"promoteappserverip", &Settings::promoteAppServerIp},
    {"admobid", &Settings::admobId},
    {"fbfanpage", &Settings::fbFanPage},
    {"promoteschemaapps", &Settings::promoteSchemaApps, Resets},
    {"recommendchan", &Settings::recommendChan, Resets},
    {"recommendpoker", &Settings::recommendPoker, Resets},
    {"recommendco", &Settings::recommendCo, Resets},
    {"informtext", &Settings::informText, Resets},
    {"alwaysshowpayment", &Settings::alwaysShowPayment, Resets},
    {"fblike", &Settings::fbLike, Resets},
    {"enablerateapp", &Settings::enableRateApp, Resets},
    {"hidemainitem", &Settings::hideMainItem, Resets},
    {"appstoreurl", &Settings::appStoreUrl},
    {"purchasehelpurl", &Settings::purchaseHelpUrl},
    {"storepublickey", &Settings::storePublicKey},
    {"updateweburl", &Settings::updateWebUrl},
    {"notificationurl", &Settings::notificationUrl},
    {"link_bongda_logo", &Settings::linkBongdaLogo},
    {"hasevent", &Settings::hasEvent, Resets},
    {"fbappid", &Settings::fbAppId},
    {"isnewtlmnserver", &Settings::isNewTlmnServer, Resets},
    {"devicesettingbitset", &Settings::deviceSettingBitset, Resets},
    {"appinvitemode", &Settings::appInviteMode, Resets},
    {"soccerimageversion", &Settings::soccerImageVersion, Resets},
    {"expired_day_invitefb", &Settings::expiredDayInviteFb},
};

/// A member of the wrong type counts as absent. Numbers and flags may also be written as strings.
template <class T>
std::optional<T> member(const json& document, const char* name) {
    const auto found = document.find(name);
    if (found == document.end()) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) return found->get<std::string>();
    } else {
        if (found->is_string()) return static_cast<T>(leadingInteger(found->get<std::string>()));
        if (found->is_number()) return static_cast<T>(truncateMoney(found->get<double>()));
    }
    return std::nullopt;
}

template <class T>
void applyKey(const json& document, const Key& key, T Settings::*field, Settings& settings) {
    if (const auto value = member<T>(document, key.name)) {
        if constexpr (std::is_same_v<T, int>)
            settings.*field = std::clamp(*value, key.range.least, key.range.most);
        else
            settings.*field = *value;
    } else if (key.absent == Resets) {
        settings.*field = Settings{}.*field;
    }
}

void applyLists(const json& document, Settings& settings) {
    if (const auto entries = member<std::string>(document, "recommendgames"))
        settings.recommendGames.init(*entries);

    const auto package = split(member<std::string>(document, "mainpelvaropackage").value_or(""), ';');
    if (package.size() >= 2) {
        settings.mainPackageId = package[0];
        settings.mainPackageStoreUrl = package[1];
    }
}

void storeHosts(const json& document) {
    const auto text = [&](const char* name) { return member<std::string>(document, name); };
    // A port that is written as a number holds for this run only.
    if (const auto port = text("port")) SharedPreferences::storePort(leadingInteger(*port));
    if (const auto host = text("serveripaddress")) SharedPreferences::storeServerIP(*host);
    if (const auto host = text("myip")) SharedPreferences::storeDefaultFileServerIP(*host);
    if (const auto link = text("privatelink")) SharedPreferences::storePrivateLink(*link);
}

/// Forgets the cached soccer pictures when the operators have published newer ones.
void processSoccerVersion(int version) {
    SettingsStore& store = SettingsStore::getInstance();
    if (store.getInteger(SharedPreferences::kSoccerVersionKey) >= version) return;
    store.setInteger(SharedPreferences::kSoccerVersionKey, version);
    store.setString(SharedPreferences::kSoccerTournamentImagesKey, "");
    store.setString(SharedPreferences::kSoccerTeamImagesKey, "");
}

}  // namespace

bool applySettingsDocument(const std::string& text, Settings& settings) {
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return false;

    for (const Key& key : kKeys)
        std::visit([&](auto field) { applyKey(document, key, field, settings); }, key.field);
    applyLists(document, settings);
    storeHosts(document);
    processSoccerVersion(settings.soccerImageVersion);
    SettingsStore::getInstance().flushChanges();
    return true;
}

}  // namespace pelvaro
