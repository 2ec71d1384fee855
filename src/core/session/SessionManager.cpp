#include "core/session/SessionManager.h"

#include "core/net/NetworkContext.h"
#include "core/net/WorkerThreads.h"
#include "core/session/ServerSettings.h"

namespace pelvaro {
namespace {

// Bits of the feature mask.
constexpr int kSoccerBetting = 0;
constexpr int kLotteryBetting = 1;
constexpr int kStoreDisabled = 2;
constexpr int kLastFeatureBit = 30;

}  // namespace

void SessionManager::initSessionState() {
    gameId = GameId::None;
    roomId = tableId = kNone;
    player_ = {};
    kickRight = false;
    networkLocked_ = false;
    networkHolds_ = std::make_shared<char>();
    topUpBonusPercent = 0;
    viewedPlayerName.clear();
    suggestInstallAppShowed_ = false;
}

bool SessionManager::initConnection() {
    const auto settings = ServerSettings::current();
    return NetworkContext::getInstance().getConnector().initConnection(settings->serverIpAddress,
                                                                       settings->port);
}

void SessionManager::closeConnection() {
    NetworkContext::getInstance().getConnector().closeConnnection();
}

void SessionManager::registerHandler(IEventHandler* handler) {
    NetworkContext::getInstance().setHandler(handler);
    NetworkInputWorkerThread::getInstance();  // its first use starts it
}

void SessionManager::clearHandler() {
    NetworkContext::getInstance().setHandler(nullptr);
}

void SessionManager::resetNetworkThread() {
    NetworkOutputWorkerThread::getInstance().reset();
    RemoteHTTPWorkerThread::getInstance().reset();
}

bool SessionManager::hasFeature(int bit) const {
    return bit >= 0 && bit <= kLastFeatureBit && (featureMask >> bit & 1) != 0;
}

bool SessionManager::isEnableBetFootball() const {
    return paymentsEnabled && hasFeature(kSoccerBetting);
}

bool SessionManager::isEnableBetLode() const {
    return paymentsEnabled && hasFeature(kLotteryBetting);
}

bool SessionManager::isDisableAppStore() const {
    return hasFeature(kStoreDisabled);
}

}  // namespace pelvaro
