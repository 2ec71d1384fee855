/*
 * Runs the client's network threads, each looping under one mutex and condition variable. The
 * input worker reads a packet, parks it in held_ and reads no further until the main program takes
 * it, which pushes back on the server. The command workers pop a queue in order and process each
 * command with the lock released. At shutdown the connector is stopped before the thread is
 * joined.
 */
#include "core/net/WorkerThreads.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "core/net/NetworkContext.h"
#include "engine/Log.h"

namespace pelvaro {

void WorkerThread::start(std::string_view failureMessage, std::function<void()> loop) {
    try {
        thread_ = std::thread(std::move(loop));
    } catch (const std::system_error& error) {
        log::error("{}: {}", failureMessage, error.code().message());
        std::_Exit(-1);
    }
}

void WorkerThread::stop() {
    {
        // Set under the lock, or a loop that has just tested its condition could miss the wake-up
        // and the join would never return.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

NetworkInputWorkerThread::NetworkInputWorkerThread()
    : connector_(NetworkContext::getInstance().getConnector()) {
    start("Cannot create worker thread for handle input network...", [this] { run(); });
}

void NetworkInputWorkerThread::run() {
    while (connector_.waitForConnection()) {
        auto received = connector_.read();
        std::unique_lock lock(mutex_);
        held_ = std::move(received);
        // If the read brought nothing, held_ is empty and this passes at once, back to waiting for
        // a connection.
        changed_.wait(lock, [this] { return stopping_ || !held_; });
    }
}

std::optional<QZEvent> NetworkInputWorkerThread::takeHeldEvent() {
    const std::lock_guard lock(mutex_);
    if (!held_) return std::nullopt;
    // The slot is emptied before the abandoned check, so a stale packet is dropped and the worker
    // still moves on.
    const auto received = std::exchange(held_, std::nullopt);
    changed_.notify_all();
    if (connector_.isAbandoned(*received)) return std::nullopt;
    return received->event;
}

void NetworkInputWorkerThread::describe(Traffic& traffic) const {
    const std::lock_guard lock(mutex_);
    connector_.describe(traffic);
    if (held_)
        traffic.input = Traffic::Input::Holding;
    else
        traffic.input = traffic.connected ? Traffic::Input::Reading : Traffic::Input::Idle;
}

void NetworkInputWorkerThread::shutdown() {
    // The loop may be blocked inside the connector, where changed_ cannot wake it.
    connector_.stop();
    stop();
}

CommandWorkerThread::CommandWorkerThread(std::string_view failureMessage) {
    start(failureMessage, [this] {
        while (serveNextCommand()) continue;
    });
}

int CommandWorkerThread::queue(std::shared_ptr<Command> command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
    changed_.notify_all();
    // Leaves out the command being processed: with one running and one queued before, this returns
    // 2.
    return static_cast<int>(commands_.size());
}

bool CommandWorkerThread::serveNextCommand() {
    std::unique_lock lock(mutex_);
    processing_ = false;
    changed_.wait(lock, [this] { return stopping_ || !commands_.empty(); });
    // Commands still queued at this point are never processed.
    if (stopping_) return false;
    const auto command = std::move(commands_.front());
    commands_.pop_front();
    // Set under the same lock as the pop, so isIdle() cannot see an empty queue and miss the
    // command just taken.
    processing_ = true;
    lock.unlock();

    command->process();
    return true;
}

void CommandWorkerThread::reset() {
    const std::lock_guard lock(mutex_);
    commands_.clear();
}

bool CommandWorkerThread::isIdle() const {
    const std::lock_guard lock(mutex_);
    return !processing_ && commands_.empty();
}

NetworkOutputWorkerThread::NetworkOutputWorkerThread()
    : CommandWorkerThread("Cannot create worker thread for handle output network..."),
      connector_(NetworkContext::getInstance().getConnector()) {}

void NetworkOutputWorkerThread::redoLastCommand() {
    // Does not go through the queue or set processing_, so it may overlap with a command on the
    // worker, and isIdle() does not notice it.
    if (lastCommand_) lastCommand_->process();
}

void NetworkOutputWorkerThread::reset() {
    CommandWorkerThread::reset();
    lastCommand_.reset();
}

void NetworkOutputWorkerThread::shutdown() {
    connector_.stop();
    stop();
}

RemoteHTTPWorkerThread::RemoteHTTPWorkerThread()
    : CommandWorkerThread("Cannot create worker thread for handle remote http...") {}

}  // namespace pelvaro
