#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Secrets at rest. They are sealed under a random key of this installation, which is kept in the desktop's
/// keyring where there is one (see `keepKeyIn`), and otherwise in the data folder, in a file that only its
/// owner can read. Any thread may call these.
namespace pelvaro::credentials {

/// Text made of letters, digits and "$" alone. An empty secret stays empty.
std::string seal(std::string_view secret);
/// Text that was never sealed is a secret stored by an earlier version, and comes back as it is. What was
/// sealed under another key, or has been altered, gives the empty text.
std::string unseal(std::string_view stored);

/// A store for the key outside the data folder, as the desktop's keyring is. Its calls may wait on the
/// desktop, and are made once a run.
class KeyVault {
public:
    virtual ~KeyVault() = default;
    /// What it holds for the data folder `folder`: empty when nothing; none when it cannot be reached.
    virtual std::optional<std::string> load(const std::string& folder) = 0;
    /// False when it has not taken `keys`.
    virtual bool store(const std::string& folder, const std::string& keys) = 0;
};

/// Keeps the key in `vault` from now on; to be called before the first seal or unseal. A key in the data
/// folder moves there, and its file goes once the vault is seen to hold it. Where the vault cannot be reached
/// or will not take the key, the data folder keeps it, so that no saved secret is lost either way.
void keepKeyIn(std::shared_ptr<KeyVault> vault);

}  // namespace pelvaro::credentials
