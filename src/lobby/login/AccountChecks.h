#pragma once

#include <string>

/// The checks of the account forms. Each gives the text of the first problem, or nothing when there is none.
namespace pelvaro::account {

/// The most characters that can be typed for a name or a password.
inline constexpr int kMaxLength = 20;
inline constexpr char kNameMissing[] = "Bạn phải nhập tên tài khoản";
inline constexpr char kNameProhibited[] = "Tên đăng nhập phải không chứa \"admin\", \"quantri\", \"Pelvaro\"";

/// `name` without the characters that a name may not hold.
std::string getValidatedName(std::string name);

std::string checkRegistration(const std::string& name, const std::string& password,
                              const std::string& retyped);
std::string checkRename(const std::string& name);
std::string checkLink(const std::string& name, const std::string& password);
std::string checkNewPassword(const std::string& password, const std::string& retyped);

}  // namespace pelvaro::account
