/*
 * Checks the input of the account forms and returns the text for the first rule broken, so the
 * order of the tests decides which problem the player reads about. The functions keep no state and
 * leave the caller's strings unchanged.
 */
#include "lobby/login/AccountChecks.h"

#include <fmt/format.h>

#include "core/session/model/Text.h"

namespace pelvaro::account {
namespace {

constexpr int kMinPasswordLength = 6;
constexpr auto kBadNameCharacters = "Tên đăng nhập chỉ được chứa các ký tự a -> z, A -> Z, 0 -> 9 hoặc _";

}  // namespace

// Tests one byte at a time on its own copy; nothing is left when no byte is allowed.
std::string getValidatedName(std::string name) {
    std::erase_if(name, [](char byte) { return !isInaTozAtoZ0to9or_(byte); });
    return name;
}

std::string checkRegistration(const std::string& name, const std::string& password,
                              const std::string& retyped) {
    // Length and prohibited words are judged on the stripped name, so a name with a few bad
    // characters passes when the rest of it does. What has been approved is therefore
    // `getValidatedName(name)`, not the raw text.
    const std::string validated = getValidatedName(name);
    if (name.empty()) return kNameMissing;
    if (validated.empty()) return kBadNameCharacters;
    if (password.empty()) return "Bạn phải nhập mật khẩu";
    if (password != retyped) return "Mật khẩu không khớp";
    if (!isUsernameLengthValid(validated))
        return fmt::format("Tên đăng nhập phải nhỏ hơn {} kí tự", kMaxLength);
    if (!isUserNameNotInProhibited(validated)) return kNameProhibited;
    // Together with the next test this admits lengths from 6 to 20, both included.
    if (getLength(password) < kMinPasswordLength)
        return fmt::format("Mật khẩu phải có độ dài tối thiểu là {} kí tự", kMinPasswordLength);
    if (getLength(password) > kMaxLength)
        return fmt::format("Mật khẩu phải có độ dài nhỏ hơn {} kí tự", kMaxLength);
    if (!isInaTozAtoZ0to9or_(password))
        return "Mật khẩu chỉ được chứa các ký tự:\na -> z, A -> Z, 0 -> 9 hoặc _";
    return {};
}

// Tests the raw name, so a single bad character is refused here, where registration would strip
// it.
std::string checkRename(const std::string& name) {
    if (name.empty()) return "Mời bạn nhập tên đăng nhập mới.";
    if (!isInaTozAtoZ0to9or_(name)) return kBadNameCharacters;
    if (!isUserNameNotInProhibited(name)) return kNameProhibited;
    return {};
}

// Whether name and password belong together shows only in the server's answer to the link.
std::string checkLink(const std::string& name, const std::string& password) {
    if (name.empty()) return "Bạn chưa nhập tên đăng nhập!";
    if (password.empty()) return "Bạn chưa nhập mật khẩu!";
    return {};
}

// The rules are tested on `retyped` and the comparison comes last: what passes is equal in both
// boxes, so `password` meets them too.
std::string checkNewPassword(const std::string& password, const std::string& retyped) {
    if (retyped.empty()) return "Bạn chưa nhập mật khẩu mới!";
    if (getLength(retyped) < kMinPasswordLength) return "Mật khẩu phải dài từ 6 đến 20 ký tự";
    if (!isInaTozAtoZ0to9or_(retyped))
        return "Mật khẩu chỉ được chứa các ký tự a -> z, A -> Z, 0 -> 9 hoặc _";
    if (password != retyped) return "Mật khẩu nhập tại 2 ô không khớp nhau";
    return {};
}

}  // namespace pelvaro::account
