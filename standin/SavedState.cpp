/*
 * Stores the accounts as a JSON array in one folder, each password encrypted on its own by
 * libsodium. The constructor reads or makes the key, which both loading and saving depend on.
 * Loading merges the stored accounts into those already present, and saving compares the whole
 * document with the last one written. Loading does not set that comparison text, so the first save
 * of a run writes the file.
 */
#include "standin/SavedState.h"

#include <sodium.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "standin/Log.h"

namespace pelvaro::standin {

// Reading throws when one of these keys is missing, so a field added here makes existing files
// unreadable to load(). The id is left out, and load() assigns it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, name, password, device, socialId, computer, money, avatar, level,
                                   items, numbers, texts, lists)

namespace {

namespace fs = std::filesystem;

constexpr auto kAccountsFile = "accounts.json";
constexpr auto kKeyFile = "accounts.key";

// An empty file gives an empty string; nullopt means that it could not be opened.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Writes a draft beside the target and renames it, so a failed write leaves the old file whole.
// Permissions are narrowed before the contents go in, and closing first brings late write errors
// to light.
bool replaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".new";
    std::error_code error;
    std::ofstream file(draft, std::ios::binary);
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
    if (!error) file << bytes;
    file.close();
    if (file && !error) fs::rename(draft, path, error);
    if (file && !error) return true;
    warn("cannot write {}", path.string());
    return false;
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Invalid UTF-8 is replaced, where the default handler would throw.
std::string textOf(const nlohmann::json& document) {
    return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::deque<Account>> parseAccounts(const std::string& text) {
    try {
        return nlohmann::json::parse(text).get<std::deque<Account>>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

SavedState::SavedState(fs::path folder) : folder_(std::move(folder)) {
    static_assert(sizeof key_ == crypto_secretbox_KEYBYTES);
    if (sodium_init() < 0) warn("cannot start libsodium");
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    // A key of the wrong length counts as missing. Passwords sealed under the old key then fail to
    // unseal in load().
    if (const auto key = readFile(folder_ / kKeyFile); key && key->size() == key_.size()) {
        std::ranges::copy(*key, key_.begin());
        return;
    }
    crypto_secretbox_keygen(key_.data());
    replaceFile(folder_ / kKeyFile, std::string(key_.begin(), key_.end()));
}

void SavedState::load(Accounts& accounts) {
    const fs::path file = folder_ / kAccountsFile;
    const auto text = readFile(file);
    if (!text) return;
    auto stored = parseAccounts(*text);
    const auto unsealPassword = [this](Account& account) {
        const auto password = unseal(account.password);
        account.password = password.value_or("");
        return password.has_value();
    };
    // Nothing is merged until each password has been unsealed, so one bad entry leaves `accounts`
    // untouched.
    if (!stored || !std::ranges::all_of(*stored, unsealPassword)) {
        warn("{} cannot be read, and is set aside", file.string());
        std::error_code ignored;
        fs::rename(file, file.string() + ".unreadable", ignored);
        return;
    }
    // An account with a known name is overwritten but keeps its present id; others take the id of
    // a freshly created blank. The id is copied first because the assignment replaces the whole
    // account.
    for (Account& account : *stored) {
        Account* known = accounts.find(account.name);
        Account& place = known ? *known : accounts.create({}, {});
        account.id = place.id;
        place = std::move(account);
    }
}

bool SavedState::save(const Accounts& accounts) {
    nlohmann::json document = accounts.all();
    // Compared before sealing, which never gives the same text twice.
    std::string current = textOf(document);
    if (current == lastSaved_) return true;
    // Only the JSON copy is sealed; the live accounts keep their plain passwords.
    for (auto& account : document) account["password"] = seal(account["password"].get<std::string>());
    if (!replaceFile(folder_ / kAccountsFile, textOf(document))) return false;
    // Set only after a successful write, so a failed one is tried again at the next call.
    lastSaved_ = std::move(current);
    return true;
}

// The box holds the nonce, then the authenticator and ciphertext, all as hex. A password of 8
// bytes gives 24 + 16 + 8 = 48 bytes, or 96 digits.
std::string SavedState::seal(const std::string& password) const {
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size());
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES, bytesOf(password), password.size(),
                          box.data(), key_.data());
    std::string hex(box.size() * 2, '\0');
    // The extra byte is the closing NUL, which lands on the string's own terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, box.data(), box.size());
    return hex;
}

std::optional<std::string> SavedState::unseal(const std::string& sealed) const {
    constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    std::vector<unsigned char> box(sealed.size() / 2);
    // Too short a box would make the subtraction below wrap around.
    if (box.size() < kOverhead ||
        sodium_hex2bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) != 0)
        return std::nullopt;
    std::string password(box.size() - kOverhead, '\0');
    // Fails when the key differs or a byte was changed.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                   box.data() + crypto_secretbox_NONCEBYTES,
                                   box.size() - crypto_secretbox_NONCEBYTES, box.data(), key_.data()) != 0)
        return std::nullopt;
    return password;
}

}  // namespace pelvaro::standin
