/*
 * Carries requests from the thread that makes them to the output worker, which later runs
 * `process()` on its own copy.
 */
#include "core/net/Command.h"

#include <cerrno>
#include <system_error>

#include "core/net/NetworkContext.h"
#include "core/net/WorkerThreads.h"
#include "core/session/SessionManager.h"
#include "engine/Log.h"

namespace pelvaro {

bool NetworkCommand::process() {
    return NetworkContext::getInstance().getConnector().write(event_) > 0;
}

void NetworkCommand::enqueue() const {
    // Copies only the `NetworkCommand` part, so a subclass with its own `process()` must override
    // `enqueue()` too, as `ConnectingNetworkCommand` does.
    NetworkOutputWorkerThread::getInstance().queue(std::make_shared<NetworkCommand>(*this));
}

RedoableNetworkCommand::RedoableNetworkCommand(const Packet& packet) : NetworkCommand(packet) {
    NetworkOutputWorkerThread::getInstance().storeLastCommand(std::make_shared<NetworkCommand>(*this));
}

bool ConnectingNetworkCommand::process() {
    if (SessionManager::initConnection()) return NetworkCommand::process();
    // Read before logging, which could overwrite `errno`.
    const std::error_code reason(errno, std::generic_category());
    log::error("{}: {}", failureMessage_, reason.message());
    return false;
}

void ConnectingNetworkCommand::enqueue() const {
    NetworkOutputWorkerThread::getInstance().queue(std::make_shared<ConnectingNetworkCommand>(*this));
}

}  // namespace pelvaro
