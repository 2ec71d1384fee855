/*
 * Builds addresses from the bridge's link, mail, phone and message calls and passes them to the
 * given opener, whose result is dropped.
 */
#include "desktop/services/Answer.h"
#include "desktop/services/Services.h"
#include "engine/Http.h"

namespace pelvaro::desktop {
namespace {

/// Encoded, so that a recipient cannot bring further fields into the address.
std::string recipient(std::string_view text) {
    std::string encoded;
    for (const char& byte : text)
        encoded += byte == '@' || byte == '+' ? std::string(1, byte) : http::percentEncode({&byte, 1});
    return encoded;
}

}  // namespace

void answerLinkCalls(const DesktopServices::UrlOpener& open) {
    for (const auto& method : {java::kOpenUrl, java::kNavigateToMarket})
        answer(method, [open](const std::string& url) { open(url); });
    answer(java::kSendMail, [open](const std::string& address) { open("mailto:" + recipient(address)); });
    answer(java::kCallSupporter, [open](const std::string& number) { open("tel:" + recipient(number)); });
    answer(java::kSendTextMessage, [open](const std::string& number, const std::string& text) {
        // The text is encoded whole, so an "&" in it remains part of the message.
        open("sms:" + recipient(number) + "?body=" + http::percentEncode(text));
    });
}

}  // namespace pelvaro::desktop
