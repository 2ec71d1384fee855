/*
 * Keeps one current channel behind a mutex and lets threads connect, read and write on their own
 * shared copy of it with the mutex released. A generation number marks which packets belong to a
 * connection that the client has since dropped. A failure is recorded as a loss for the main
 * thread to collect, while a deliberate close is not.
 */
#include "core/net/SocketConnector.h"

#include <utility>

#include "core/net/TCPChannel.h"
#include "core/session/ServerSettings.h"

namespace pelvaro {
namespace {

bool connectOrFallBack(TCPChannel& channel, const std::string& host, int port) {
    const auto& chosen = HostOverrides::getInstance().server;
    // An overridden server is its own fallback, so connecting to it gets one try instead of moving
    // on to the built-in host.
    const std::string fallback = chosen ? chosen->host : builtin::kFallbackGameHost;
    return channel.connectToServer(host, port) ||
           (fallback != host && channel.connectToServer(fallback, port));
}

}  // namespace

bool SocketConnector::initConnection(const std::string& host, int port) {
    const std::chrono::seconds timeout(ServerSettings::current()->timeout / 1000);
    const auto channel = std::make_shared<TCPChannel>(timeout);
    {
        const std::lock_guard lock(mutex_);
        if (stopped_) return false;
        // The new channel is published before it connects, so that a close from another thread can
        // reach it during the attempt.
        abandonChannel();
        channel_ = channel;
        lost_ = false;
    }
    if (!connectOrFallBack(*channel, host, port)) return false;

    const std::lock_guard lock(mutex_);
    ++connectionsOpened_;
    lastOpened_ = channel;
    opened_.notify_all();
    return true;
}

void SocketConnector::closeConnnection() {
    const std::lock_guard lock(mutex_);
    abandonChannel();
}

void SocketConnector::abandonChannel() {
    if (channel_) std::exchange(channel_, nullptr)->close();
    // Advances even without a channel, so packets read earlier count as abandoned after any close.
    ++generation_;
}

bool SocketConnector::hasOpenChannel() const {
    return channel_ && channel_->isConnected();
}

bool SocketConnector::isConnected() const {
    const std::lock_guard lock(mutex_);
    return hasOpenChannel();
}

bool SocketConnector::waitForConnection() {
    std::unique_lock lock(mutex_);
    // The condition is checked before sleeping, so a connection that is already open returns at
    // once.
    opened_.wait(lock, [this] { return stopped_ || hasOpenChannel(); });
    return !stopped_;
}

std::optional<SocketConnector::Received> SocketConnector::read() {
    std::unique_lock lock(mutex_);
    if (!hasOpenChannel()) return std::nullopt;
    // The shared copy keeps the channel alive if another thread replaces it during the blocking
    // read.
    const auto channel = channel_;
    const int generation = generation_;
    lock.unlock();

    if (auto event = channel->readMessage()) return Received{std::move(*event), generation};
    onDisconnected(channel);
    return std::nullopt;
}

int SocketConnector::write(const QZEvent& event) {
    std::unique_lock lock(mutex_);
    if (!hasOpenChannel()) return -1;
    const auto channel = channel_;
    lock.unlock();

    if (channel->sendMessage(event)) return event.getSource().getSize();
    onDisconnected(channel);
    return -1;
}

void SocketConnector::onDisconnected(const std::shared_ptr<TCPChannel>& failed) {
    const std::lock_guard lock(mutex_);
    // Closing a channel fails its blocked read too, and that must not touch the channel that replaced it.
    if (failed != channel_) return;
    // The generation stays as it is, so packets that arrived before the failure are still valid.
    std::exchange(channel_, nullptr)->close();
    lost_ = true;
}

bool SocketConnector::isAbandoned(const Received& received) const {
    const std::lock_guard lock(mutex_);
    return received.generation != generation_;
}

bool SocketConnector::takeLoss() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lost_, false);
}

void SocketConnector::describe(Traffic& traffic) const {
    const std::lock_guard lock(mutex_);
    traffic.connectionsOpened = connectionsOpened_;
    traffic.connected = hasOpenChannel();
    // `lastOpened_` outlives a close, so the byte counts remain readable, but they cover the
    // latest opened connection alone, unlike the running `connectionsOpened_`.
    traffic.bytesWritten = lastOpened_ ? lastOpened_->bytesWritten() : 0;
    traffic.bytesRead = lastOpened_ ? lastOpened_->bytesRead() : 0;
}

void SocketConnector::stop() {
    const std::lock_guard lock(mutex_);
    // Set under the mutex before the wake-up, so waiting threads see it and return false.
    stopped_ = true;
    abandonChannel();
    opened_.notify_all();
}

}  // namespace pelvaro
