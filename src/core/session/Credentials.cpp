#include "core/session/Credentials.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdlib>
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

/// Read from the data folder, or made and left there on first use.
class InstallKey {
public:
    InstallKey() {
        if (sodium_init() < 0) {
            log::error("Cannot initialise the cryptography library");
            std::abort();
        }
        const auto file = std::filesystem::absolute(files::writablePath() / "credentials.key");
        if (const auto stored = files::readRaw(file.string()); stored && stored->size() == key_.size()) {
            std::copy(stored->begin(), stored->end(), key_.begin());
            return;
        }
        crypto_secretbox_keygen(key_.data());
        if (!files::writeAtomically(file, std::string(key_.begin(), key_.end())))
            log::warn("Cannot store the credentials key; saved passwords will not outlast this run");
    }
    ~InstallKey() { sodium_memzero(key_.data(), key_.size()); }

    const unsigned char* data() const { return key_.data(); }

private:
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key_{};
};

}  // namespace

std::string seal(std::string_view secret) {
    if (secret.empty()) return {};
    const auto& key = service<InstallKey>();
    std::vector<unsigned char> box(kOverhead + secret.size());
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(box.data() + kNonceSize, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), box.data(), key.data());
    std::vector<char> hex(2 * box.size() + 1);
    return std::string(kMark) + sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
}

std::string unseal(std::string_view stored) {
    if (!stored.starts_with(kMark)) return std::string(stored);
    const std::string_view hex = stored.substr(kMark.size());
    std::vector<unsigned char> box(hex.size() / 2);
    if (box.size() < kOverhead ||
        sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0)
        return {};
    std::string secret(box.size() - kOverhead, '\0');
    const bool authentic =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), box.data() + kNonceSize,
                                   box.size() - kNonceSize, box.data(), service<InstallKey>().data()) == 0;
    return authentic ? secret : std::string();
}

}  // namespace pelvaro::credentials
