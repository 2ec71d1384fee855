/*
 * Runs two timers in turn: a single ping after a silence, then a repeating reconnect that ends in
 * success or the login screen.
 */
#include "core/net/ReconnectHandler.h"

#include "core/net/requests/AccountRequests.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"

namespace pelvaro {
namespace {

constexpr std::string_view kPingTimer = "ping";
constexpr std::string_view kReconnectTimer = "reconnect";

// Drops the fraction: 2500 becomes 2 seconds, and anything under 1000 becomes 0.
float wholeSeconds(int millis) {
    const int seconds = millis / 1000;
    return static_cast<float>(seconds);
}

}  // namespace

void ReconnectHandler::scheduleSendPingMessage() {
    // A sign of life restores the full number of attempts.
    attempts_ = 0;
    cancelSchedulePingMessage();
    scheduleOnce(kPingTimer, wholeSeconds(ServerSettings::current()->pingInterval),
                 [this] { sendPingMessageAction(); });
}

void ReconnectHandler::cancelSchedulePingMessage() {
    unschedule(kPingTimer);
    cancelScheduleReconnect();
}

void ReconnectHandler::sendPingMessageAction() {
    send<PingMessageCommand>();
    scheduleReconnect();
}

void ReconnectHandler::scheduleReconnect() {
    cancelScheduleReconnect();
    // Repeats until cancelled, so the first attempt comes one timeout after the ping.
    schedule(kReconnectTimer, wholeSeconds(ServerSettings::current()->timeout),
             [this] { reconnectAction(); });
}

void ReconnectHandler::reconnectAction() {
    // With `reconnectTime` at 3, the first three ticks reconnect and the fourth gives up.
    if (attempts_ < ServerSettings::current()->reconnectTime) {
        ++attempts_;
        SessionManager::getInstance().reconnectSession();
        return;
    }
    cancelScheduleReconnect();
    FacebookLog::logEvent("disconnect");
    SwitchScene::switchBackToLoginScreen(SwitchScene::kConnectionLost);
}

void ReconnectHandler::cancelScheduleReconnect() {
    unschedule(kReconnectTimer);
}

}  // namespace pelvaro
