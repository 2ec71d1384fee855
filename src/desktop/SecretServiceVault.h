#pragma once

#include "core/session/Credentials.h"

namespace pelvaro {

/// The desktop's keyring, through the Secret Service of the session bus: one item for each data folder, in
/// the default collection. Without a session bus, or without a keyring on it, it cannot be reached.
class SecretServiceVault : public credentials::KeyVault {
public:
    std::optional<std::string> load(const std::string& folder) override;
    bool store(const std::string& folder, const std::string& keys) override;
};

}  // namespace pelvaro
