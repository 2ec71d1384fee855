#pragma once

#include <string>

namespace pelvaro {

/// What the login form remembers between runs. The password is kept only in protected form.
struct StoredLogin {
    static std::string getName();
    static void setName(const std::string& name);
    static std::string getPassword();
    static void setPassword(const std::string& password);
    /// The state of the box "Nhớ mật khẩu", which also switches automatic login.
    static bool isRemembered();
    static void setRemembered(bool remembered);
    static bool hasEverLoggedIn();
    static void noteLoggedIn();
    static bool isHotlineShown();
    static void showHotline();
};

}  // namespace pelvaro
