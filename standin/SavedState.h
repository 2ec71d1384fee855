#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "standin/Account.h"

namespace pelvaro::standin {

/// The accounts on disk, readable by their owner only. Password recovery has to give a password back, so
/// passwords are sealed with a key kept beside the file and not hashed.
class SavedState {
public:
    explicit SavedState(std::filesystem::path folder);

    /// A file that cannot be understood is set aside, and `accounts` stays as it is.
    void load(Accounts& accounts);
    /// Writes only after a change; false when that failed.
    bool save(const Accounts& accounts);

private:
    std::string seal(const std::string& password) const;
    std::optional<std::string> unseal(const std::string& sealed) const;

    std::filesystem::path folder_;
    std::array<unsigned char, 32> key_{};
    std::string lastSaved_;
};

}  // namespace pelvaro::standin
