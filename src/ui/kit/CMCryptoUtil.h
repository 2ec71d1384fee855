#pragma once

#include <string>
#include <string_view>

namespace pelvaro {

/// Keeps a few short texts from being read straight out of the program file. It protects no secret.
/// The stored form is base64(xor(base64(text), 0x5A)).
struct CMCryptoUtil {
    /// Empty for a text that `encrypt` did not make.
    static std::string decrypt(std::string_view stored);
    static std::string encrypt(std::string_view text);
};

}  // namespace pelvaro
