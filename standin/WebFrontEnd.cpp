#include "standin/WebFrontEnd.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "standin/Log.h"
#include "standin/Server.h"

namespace pelvaro::standin {
namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr int kThreads = 2;

void answer(Server& server, const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(server.mutex());
    const WebReply reply = server.serveWeb({request.path, {request.params.begin(), request.params.end()}});
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
}

}  // namespace

struct WebFrontEnd::State {
    httplib::Server http;
    std::thread listener;
    std::atomic<bool> finished = false;
};

WebFrontEnd::WebFrontEnd(Server& server, int port) : state_(std::make_unique<State>()) {
    httplib::Server& http = state_->http;
    // The library deletes the pool.
    http.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    // An idle connection would hold one of the few threads, and delay the end.
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    // The library's default would share a port that another server holds.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const auto handler = [&server](const auto& request, auto& response) {
        answer(server, request, response);
    };
    http.Get(".*", handler).Post(".*", httplib::Server::Handler(handler));

    if (port == 0)
        port_ = std::max(http.bind_to_any_port(kLoopback), 0);
    else if (http.bind_to_port(kLoopback, port))
        port_ = port;
    if (port_ == 0) {
        warn("cannot listen on web port {}", port);
        return;
    }
    state_->listener = std::thread([state = state_.get()] {
        state->http.listen_after_bind();
        state->finished = true;
    });
}

WebFrontEnd::~WebFrontEnd() {
    if (!state_->listener.joinable()) return;
    // A stop that comes before the listener has begun is lost.
    while (!state_->http.is_running() && !state_->finished) std::this_thread::yield();
    state_->http.stop();
    state_->listener.join();
}

}  // namespace pelvaro::standin
