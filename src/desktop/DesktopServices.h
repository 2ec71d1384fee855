#pragma once

#include <functional>
#include <string>

namespace pelvaro {

/// The desktop's answers to the Java bridge. Make it after the `Engine` and before the application is
/// launched; the answers stay until the engine ends. `JavaBridge::overrideMethod` replaces any of them.
class DesktopServices {
public:
    /// Is given only http, https, mailto, sms and tel addresses; false when it could not open one.
    using UrlOpener = std::function<bool(const std::string& url)>;

    struct Options {
        /// Offers a local practice account and store in place of the social network and the real store.
        bool practice = false;
        /// When empty, the desktop's own browser, mail program or dialler.
        UrlOpener openUrl;
    };

    explicit DesktopServices(const Options& options);
};

}  // namespace pelvaro
