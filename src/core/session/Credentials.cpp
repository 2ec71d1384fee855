#include "core/session/Credentials.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Service.h"

namespace pelvaro::credentials {
namespace {

/// A sealed text is this mark, then the nonce and the box in hexadecimal.
constexpr std::string_view kMark = "$sealed1$";
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;
constexpr auto kKeyFile = "credentials.key";

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

std::string toHex(std::span<const unsigned char> bytes) {
    std::vector<char> hex(2 * bytes.size() + 1);
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

/// The vault holds the keys one after the other in hexadecimal, the one that seals first.
std::string toText(const std::vector<Key>& keys) {
    std::string text;
    for (const Key& key : keys) text += toHex(key);
    return text;
}

/// Every whole key; none from text that is not all hexadecimal.
std::vector<Key> fromText(std::string_view text) {
    std::vector<Key> keys;
    for (; text.size() >= 2 * Key().size(); text.remove_prefix(2 * Key().size())) {
        Key key;
        if (sodium_hex2bin(key.data(), key.size(), text.data(), 2 * key.size(), nullptr, nullptr, nullptr) !=
            0)
            return {};
        keys.push_back(key);
    }
    return keys;
}

struct KeyPlace {
    std::shared_ptr<KeyVault> vault;
};

/// The keys of this installation: the first seals, and each opens what it sealed. There are two only when a
/// run without the keyring has made a key of its own in the data folder.
class InstallKeys {
public:
    InstallKeys() : file_(std::filesystem::absolute(files::writablePath() / kKeyFile)) {
        if (sodium_init() < 0) {
            log::error("Cannot initialise the cryptography library");
            std::abort();
        }
        const std::optional<Key> stored = readFile();
        if (const auto& vault = service<KeyPlace>().vault; vault && keepInVault(*vault, stored)) return;
        if (stored) {
            keys_ = {*stored};
            return;
        }
        keys_ = {freshKey()};
        writeFile(keys_.front());
    }
    ~InstallKeys() {
        for (Key& key : keys_) sodium_memzero(key.data(), key.size());
    }

    const Key& sealing() const { return keys_.front(); }
    const std::vector<Key>& all() const { return keys_; }

private:
    static Key freshKey() {
        Key key;
        crypto_secretbox_keygen(key.data());
        return key;
    }

    std::optional<Key> readFile() const {
        const auto stored = files::readRaw(file_.string());
        if (!stored || stored->size() != Key().size()) return std::nullopt;
        Key key;
        std::copy(stored->begin(), stored->end(), key.begin());
        return key;
    }

    void writeFile(const Key& key) const {
        if (!files::writeAtomically(file_, std::string(key.begin(), key.end())))
            log::warn("Cannot store the credentials key; saved passwords will not outlast this run");
    }

    /// False when the vault cannot be reached, and the data folder alone counts.
    bool keepInVault(KeyVault& vault, const std::optional<Key>& fromFile) {
        const std::string folder = files::writablePath().string();
        const std::optional<std::string> held = vault.load(folder);
        if (!held) return false;
        keys_ = fromText(*held);
        if (fromFile && std::ranges::find(keys_, *fromFile) == keys_.end()) keys_.push_back(*fromFile);
        if (keys_.empty()) keys_.push_back(freshKey());
        const std::string wanted = toText(keys_);
        if (wanted == *held || (vault.store(folder, wanted) && vault.load(folder) == wanted)) {
            std::error_code error;
            if (fromFile && !std::filesystem::remove(file_, error))
                log::warn("Cannot remove the credentials key from the data folder: {}", error.message());
            return true;
        }
        // The data folder keeps what it had; a key that the vault did not take goes there.
        log::warn("The keyring has not taken the credentials key; it stays in the data folder");
        if (!fromFile && held->empty()) writeFile(keys_.front());
        return true;
    }

    std::filesystem::path file_;
    std::vector<Key> keys_;
};

}  // namespace

std::string seal(std::string_view secret) {
    if (secret.empty()) return {};
    const auto& keys = service<InstallKeys>();
    std::vector<unsigned char> box(kOverhead + secret.size());
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(box.data() + kNonceSize, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), box.data(), keys.sealing().data());
    return std::string(kMark) + toHex(box);
}

std::string unseal(std::string_view stored) {
    if (!stored.starts_with(kMark)) return std::string(stored);
    const std::string_view hex = stored.substr(kMark.size());
    std::vector<unsigned char> box(hex.size() / 2);
    if (box.size() < kOverhead ||
        sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0)
        return {};
    std::string secret(box.size() - kOverhead, '\0');
    for (const Key& key : service<InstallKeys>().all()) {
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()),
                                       box.data() + kNonceSize, box.size() - kNonceSize, box.data(),
                                       key.data()) == 0)
            return secret;
    }
    return {};
}

void keepKeyIn(std::shared_ptr<KeyVault> vault) {
    service<KeyPlace>().vault = std::move(vault);
}

}  // namespace pelvaro::credentials
