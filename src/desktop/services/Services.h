#pragma once

#include "desktop/DesktopServices.h"

/// The groups of answers that make up `DesktopServices`.
namespace pelvaro::desktop {

/// Who this installation is, and what it keeps.
void answerDeviceCalls();
/// Analytics, adverts and vibration, which only reach the log.
void answerReportingCalls();
/// Links, mail, text messages and dialling.
void answerLinkCalls(const DesktopServices::UrlOpener& open);
void answerSocialCalls(bool practice);
void answerPageLoaderCalls();
void answerWebViewCalls(const DesktopServices::UrlOpener& open);
void answerDatePickerCalls();

}  // namespace pelvaro::desktop
