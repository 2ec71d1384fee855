#include "ui/kit/CMCryptoUtil.h"

#include "engine/Base64.h"

namespace pelvaro {
namespace {

constexpr char kMask = 0x5A;

std::string masked(std::string bytes) {
    for (char& byte : bytes) byte ^= kMask;
    return bytes;
}

}  // namespace

std::string CMCryptoUtil::decrypt(std::string_view stored) {
    return base64::decode(masked(base64::decode(stored).value_or(""))).value_or("");
}

std::string CMCryptoUtil::encrypt(std::string_view text) {
    return base64::encode(masked(base64::encode(text)));
}

}  // namespace pelvaro
