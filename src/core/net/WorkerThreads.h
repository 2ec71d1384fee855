#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "core/net/Command.h"
#include "core/net/SocketConnector.h"
#include "engine/Service.h"

namespace pelvaro {

/// A thread that waits on a condition between two items of work, and ends with the client.
class WorkerThread {
protected:
    WorkerThread() = default;
    ~WorkerThread() = default;

    /// Ends the process with `failureMessage` when the system has no thread to give.
    void start(std::string_view failureMessage, std::function<void()> loop);
    /// Returns when the loop has. Whatever else the loop may be blocked on must have been ended first.
    void stop();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;

private:
    std::thread thread_;
};

/// Reads one packet from the server and holds it until a screen takes it; the rest wait in the socket.
class NetworkInputWorkerThread : public WorkerThread {
public:
    static NetworkInputWorkerThread& getInstance() { return service<NetworkInputWorkerThread>(); }
    NetworkInputWorkerThread();

    /// Nothing when no packet is held, or when the client has closed the connection that it came from.
    std::optional<QZEvent> takeHeldEvent();
    /// Fills in what concerns the connection and this worker.
    void describe(Traffic& traffic) const;
    void shutdown();

private:
    void run();

    SocketConnector& connector_;
    std::optional<SocketConnector::Received> held_;
};

/// Processes commands one at a time, oldest first.
class CommandWorkerThread : public WorkerThread {
public:
    /// The new length of the queue.
    int queue(std::shared_ptr<Command> command);
    /// Drops the commands that have not been started.
    void reset();
    bool isIdle() const;

protected:
    explicit CommandWorkerThread(std::string_view failureMessage);

private:
    /// Waits for a command and processes it; false when the worker is to end instead.
    bool serveNextCommand();

    std::deque<std::shared_ptr<Command>> commands_;
    bool processing_ = false;
};

/// Sends the requests.
class NetworkOutputWorkerThread : public CommandWorkerThread {
public:
    static NetworkOutputWorkerThread& getInstance() { return service<NetworkOutputWorkerThread>(); }
    NetworkOutputWorkerThread();

    // The last command belongs to the main thread.
    void storeLastCommand(std::shared_ptr<Command> command) { lastCommand_ = std::move(command); }
    /// At once and on the calling thread, ahead of whatever is queued.
    void redoLastCommand();
    /// Also forgets the last command.
    void reset();
    void shutdown();

private:
    SocketConnector& connector_;
    std::shared_ptr<Command> lastCommand_;
};

/// Runs the commands that wait on the web.
class RemoteHTTPWorkerThread : public CommandWorkerThread {
public:
    static RemoteHTTPWorkerThread& getInstance() { return service<RemoteHTTPWorkerThread>(); }
    RemoteHTTPWorkerThread();

    void shutdown() { stop(); }
};

}  // namespace pelvaro
