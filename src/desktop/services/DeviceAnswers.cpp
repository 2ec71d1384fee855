#include <sodium.h>
#include <sys/utsname.h>

#include "core/session/Credentials.h"
#include "core/session/Dates.h"
#include "core/session/Hosts.h"
#include "desktop/services/Answer.h"
#include "desktop/services/DatePattern.h"
#include "desktop/services/Services.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/SettingsStore.h"

namespace pelvaro::desktop {
namespace {

constexpr char kClientIdKey[] = "desktop.clientId";
constexpr char kEmailKey[] = "desktop.email";
constexpr char kTimeStampPrefix[] = "desktop.timeStamp.";
constexpr char kAccountListFile[] = "accounts.txt";

SettingsStore& store() {
    return SettingsStore::getInstance();
}

std::string randomHex(std::size_t byteCount) {
    [[maybe_unused]] const int initialised = sodium_init();
    std::vector<unsigned char> bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string storedClientId() {
    if (store().getString(kClientIdKey).empty()) store().setString(kClientIdKey, randomHex(16));
    return store().getString(kClientIdKey);
}

/// The quick account uses the device's address as its password, so here it is a secret shaped like one.
std::string storedEmailAddress() {
    std::string address = credentials::unseal(store().getString(kEmailKey));
    if (address.empty()) {
        address = randomHex(12) + "@pc.invalid";
        store().setString(kEmailKey, credentials::seal(address));
        store().flush();
    }
    return address;
}

/// A locally administered address that is as stable as the client id and says nothing of the hardware.
std::string madeUpMacAddress(const std::string& clientId) {
    std::string address = "02";
    for (std::size_t at = 0; at < std::min<std::size_t>(10, clientId.size()); at += 2)
        address += ":" + clientId.substr(at, 2);
    return address;
}

std::string clientInfo(const std::string& clientId, int clientKind, const std::string& version) {
    utsname system{};
    uname(&system);
    return fmt::format("{};{};{};{};{}", clientId, clientKind, version, system.sysname, system.machine);
}

void answerIdentityCalls() {
    // Made now, because the workers ask for it too.
    const std::string clientId = storedClientId();
    answer(java::kGetClientId, [clientId] { return clientId; });
    answer(java::kGetMacAddress, [clientId] { return madeUpMacAddress(clientId); });
    answer(java::kGetClientInfo, [clientId](int /*details*/, int clientKind, const std::string& version) {
        return clientInfo(clientId, clientKind, version);
    });
    answer(java::kGetEmailAddress, storedEmailAddress);
    answer(java::kGetAppId, [] { return builtin::kPackageId; });

    // A desktop has no distribution channel, no SIM and no app store.
    for (const auto& method : {java::kGetSubContentProvider, java::kLoadDeepLinkUrl, java::kGetTelcoMnc,
                               java::kGetTelcoName, java::kGetTelcoMcc, java::kGetTelcoIsoMcc})
        answer(method, [] { return ""; });
    for (const auto& method : {java::kGetContentProviderId, java::kIsInstalled, java::kIsReviewByHuman})
        answer(method, [] { return 0; });
    // Only trying tells whether the server can be reached; it may well be on this computer.
    answer(java::kIsInternetAvailable, [] { return 1; });
}

void answerStorageCalls() {
    const std::filesystem::path accounts = files::writablePath() / kAccountListFile;
    answer(java::kReadFromStorageDir, [accounts] { return files::readRaw(accounts).value_or(""); });
    answer(java::kWriteToStorageDir,
           [accounts](const std::string& list) { files::writeAtomically(accounts, list); });
    answer(java::kSetTimeStampForKey, [](const std::string& key, std::int64_t seconds) {
        store().setString(kTimeStampPrefix + key, std::to_string(seconds));
    });
    answer(java::kGetTimeStampForKey, [](const std::string& key) -> std::int64_t {
        return std::strtoll(store().getString(kTimeStampPrefix + key).c_str(), nullptr, 10);
    });
}

}  // namespace

void answerDeviceCalls() {
    answerIdentityCalls();
    answerStorageCalls();
    answer(java::kCopyToClipboard, clipboard::setText);
    answer(java::kSystemFormatDate, [](double seconds, const std::string& pattern) {
        return formatDate(std::llround(seconds), toStrftimeFormat(pattern));
    });
}

}  // namespace pelvaro::desktop
