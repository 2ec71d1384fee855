/*
 * Fills the Java bridge with the desktop's answers, one group after another. The opener from the
 * options is first wrapped in an address check, and the link and web view groups are both handed
 * the wrapped one, so a custom opener is checked in the same way as the default.
 */
#include "desktop/DesktopServices.h"

#include <SDL2/SDL_misc.h>

#include <algorithm>

#include "core/session/model/Text.h"
#include "desktop/PracticeStore.h"
#include "desktop/services/Services.h"
#include "engine/Log.h"

namespace pelvaro {
namespace {

/// Addresses come from the server, and the desktop would as readily open a file or start a program.
bool isSafeToOpen(const std::string& url) {
    constexpr std::string_view kSchemes[] = {"http://", "https://", "mailto:", "sms:", "tel:"};
    const std::string lower = toLowerCase(url);
    return std::ranges::any_of(kSchemes,
                               [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

DesktopServices::UrlOpener onlySafeAddresses(DesktopServices::UrlOpener open) {
    if (!open) open = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    return [open](const std::string& url) {
        const bool opened = isSafeToOpen(url) && open(url);
        // Logging stops at the first colon, so "tel:123" leaves only "tel" in the log; a text
        // without a colon is logged whole.
        if (!opened)
            log::warn("Cannot open an address that starts with \"{}\"", url.substr(0, url.find(':')));
        return opened;
    };
}

}  // namespace

DesktopServices::DesktopServices(const Options& options) {
    const UrlOpener open = onlySafeAddresses(options.openUrl);
    desktop::answerDeviceCalls();
    desktop::answerReportingCalls();
    desktop::answerLinkCalls(open);
    desktop::answerSocialCalls(options.practice);
    if (options.practice) desktop::offerPracticeStore();
    desktop::answerPageLoaderCalls();
    desktop::answerWebViewCalls(open);
    desktop::answerDatePickerCalls();
}

}  // namespace pelvaro
