#pragma once

#include <string>
#include <utility>

namespace pelvaro {

/// An account saved on this device.
struct AccountInfo {
    std::string name;
    std::string password;
    /// The last login, as `getCurrentTime` counts.
    int time = 0;
    /// A stored password that this run cannot open, as when its key is in a keyring that cannot be reached:
    /// it is written back as it was, until a new password takes its place.
    std::string unopened;

    static AccountInfo create(std::string name, std::string password, int time) {
        return {std::move(name), std::move(password), time};
    }
    bool operator==(const AccountInfo&) const = default;
};

}  // namespace pelvaro
