#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "standin/Client.h"
#include "standin/Feature.h"
#include "standin/Timers.h"

namespace pelvaro::standin {

struct WebRequest {
    std::string path;
    std::map<std::string, std::string> query;
};

struct WebReply {
    std::string body;
    std::string contentType = "text/html; charset=utf-8";
    int status = 200;
};

/// The stand-in's core: it takes packets and time, and gives packets. It owns no socket and no thread, so the
/// same seed and the same input always give the same output.
class Server {
public:
    struct Options {
        std::uint32_t seed = 1;
        std::int64_t startMillis = 0;
    };
    using Handler = std::function<void(Client&, BufferReader&)>;
    /// False declines the request, and the next handler reads it from the start.
    using Attempt = std::function<bool(Client&, BufferReader&)>;
    using Condition = std::function<bool(const Client&)>;
    using WebHandler = std::function<WebReply(const WebRequest&)>;

    explicit Server(const Options& options);
    ~Server();

    // Requests. Handlers that may decline are asked first, the latest first; then the plain one. A handler
    // that reads past the end of its request has the connection closed afterwards.

    /// For signed-in clients. A later one for the same request replaces it.
    void on(Byte request, Handler handler);
    void onIf(Byte request, Condition condition, Handler handler);
    /// For the requests whose first byte is `subType`; the handler reads on from there.
    void onSubType(Byte request, Byte subType, Handler handler);
    void onAttempt(Byte request, Attempt attempt);
    /// Asked for any client, signed in or not.
    void onGuest(Byte request, Attempt attempt);
    /// For GET and POST. A path that ends in '*' stands for all that start so; the longest match is served.
    void onWeb(const std::string& path, WebHandler handler);

    // Features.

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto feature = std::make_unique<T>(*this, std::forward<Args>(args)...);
        return static_cast<T&>(*features_.emplace_back(std::move(feature)));
    }
    /// The feature must be in the list.
    template <class T>
    T& find() const {
        for (const auto& feature : features_)
            if (auto* found = dynamic_cast<T*>(feature.get())) return *found;
        missingFeature(typeid(T).name());
    }

    // Players.

    Accounts& accounts() { return accounts_; }
    /// Null unless the account has signed in during this run; it may have no connection now.
    Client* clientOf(const Account& account) const;
    /// Signed in and connected.
    std::vector<Client*> clients() const;
    /// Of every open connection, signed in or not.
    std::vector<Client*> connected() const;
    /// Moves `guest`'s connection to the account's own client, which is returned, and tells the features.
    Client& signIn(Client& guest, Account& account, Arrival arrival);
    /// Closes the client's connection, if it has one.
    void cut(Client& client);

    // Time and chance.

    /// Milliseconds since 1970.
    std::int64_t now() const { return timers_.now(); }
    TimerId after(double seconds, std::function<void()> call) {
        return timers_.after(seconds, std::move(call));
    }
    void cancel(TimerId timer) { timers_.cancel(timer); }
    std::mt19937& random() { return random_; }
    /// The seed the server was started with.
    std::uint32_t seed() const { return seed_; }
    /// Both ends included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    // The front ends.

    /// `link` must live until `disconnect`, or until it is told to close.
    void connect(Link& link);
    void receive(Link& link, const QZEvent& request);
    void disconnect(Link& link);
    void advanceTo(std::int64_t millis) { timers_.advanceTo(millis); }
    WebReply serveWeb(const WebRequest& request);
    /// Web requests come on other threads, so the front ends hold this around every call.
    std::mutex& mutex() { return mutex_; }

    void setPorts(int game, int web);
    int gamePort() const { return gamePort_; }
    /// "127.0.0.1:PORT"
    std::string webHost() const;

    // Tests.

    /// Sees every request first; true keeps it from the handlers.
    using Filter = std::function<bool(Client&, const QZEvent&)>;
    void setFilter(Filter filter) { filter_ = std::move(filter); }
    /// Sees every packet that goes out to a client, on the thread that sends it.
    using Watcher = std::function<void(const QZEvent&)>;
    void setWatcher(Watcher watcher) { watcher_ = std::move(watcher); }
    /// For the front ends.
    void noteSent(const QZEvent& event) const {
        if (watcher_) watcher_(event);
    }

private:
    [[noreturn]] static void missingFeature(const char* name);
    bool offer(Link& link, const QZEvent& request, const Attempt& attempt);
    void detach(Link& link);

    struct Route {
        std::vector<Attempt> attempts;
        Attempt plain;
    };

    std::mutex mutex_;
    Timers timers_;
    std::uint32_t seed_;
    std::mt19937 random_;
    Accounts accounts_;
    /// By account id.
    std::map<int, std::shared_ptr<Client>> players_;
    std::map<Link*, std::shared_ptr<Client>> connections_;
    std::map<Byte, Route> routes_;
    std::map<std::string, WebHandler> webRoutes_;
    Filter filter_;
    Watcher watcher_;
    int gamePort_ = 0;
    int webPort_ = 0;
    std::vector<std::unique_ptr<Feature>> features_;
};

}  // namespace pelvaro::standin
