#pragma once

#include <string>
#include <string_view>

/// Secrets at rest. They are sealed under a random key of this installation, which is kept in the data folder
/// in a file that only its owner can read. Any thread may call these.
namespace pelvaro::credentials {

/// Text made of letters, digits and "$" alone. An empty secret stays empty.
std::string seal(std::string_view secret);
/// Text that was never sealed is a secret stored by an earlier version, and comes back as it is. What was
/// sealed under another key, or has been altered, gives the empty text.
std::string unseal(std::string_view stored);

}  // namespace pelvaro::credentials
