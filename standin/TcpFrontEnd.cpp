/*
 * Carries packets between loopback TCP sockets and the server core with asio. Each connection
 * gathers incoming bytes until a packet is whole, hands it to the core, and queues what the core
 * sends. Handlers run on the thread that calls serve() and take the server's mutex themselves, so
 * that caller must not hold it. Sending and closing take no lock, since the core calls them with
 * the mutex already held. A connection lives on through its pending operations after it leaves the
 * list.
 */
#include "standin/TcpFrontEnd.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "standin/Log.h"
#include "standin/Server.h"

namespace pelvaro::standin {

using asio::ip::tcp;

/// Kept alive by its pending read and write.
class TcpFrontEnd::Connection : public Link, public std::enable_shared_from_this<Connection> {
public:
    // The pause is held by reference, so setDribble() also changes connections that are already
    // open.
    Connection(Server& server, tcp::socket socket, const std::chrono::microseconds& dribble)
        : server_(server), socket_(std::move(socket)), dribble_(dribble), pause_(socket_.get_executor()) {}

    // Kept apart from the constructor because shared_from_this() needs an owning shared_ptr first.
    void start() {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        const std::scoped_lock lock(server_.mutex());
        server_.connect(*this);
        read();
    }

    void send(const QZEvent& event) override {
        server_.noteSent(event);
        const std::string& bytes = event.getSource().getBytes();
        // Counted when queued, which may be before the bytes are written.
        traffic_.bytesSent += bytes.size();
        unsent_ += bytes;
        flush();
    }

    // Bytes already queued still go out; flush() shuts down the sending side once none are left.
    void close() override {
        traffic_.open = false;
        flush();
    }

    /// The core has not asked for this end.
    void drop() {
        // The core forgets the link before it closes. For a link already detached this does
        // nothing.
        server_.disconnect(*this);
        close();
    }

    Traffic traffic() const { return traffic_; }

private:
    void read() {
        socket_.async_read_some(asio::buffer(chunk_),
                                [self = shared_from_this()](asio::error_code error, std::size_t size) {
                                    self->onRead(error, size);
                                });
    }

    void onRead(asio::error_code error, std::size_t size) {
        const std::scoped_lock lock(server_.mutex());
        // No new read is started, which ends this connection's hold on itself through reading.
        if (error) return drop();
        traffic_.bytesReceived += size;
        // After a close, incoming bytes are counted and thrown away, but reading goes on until the
        // other end finishes.
        if (traffic_.open) {
            unread_.append(chunk_.data(), size);
            deliverPackets();
        }
        read();
    }

    // Takes whole packets off the front and leaves the rest: of 25 bytes with two packets of 10,
    // the last 5 wait for more. `open` is tested each round because a handler may close the
    // connection.
    void deliverPackets() {
        while (traffic_.open && unread_.size() >= NetworkPackage::kLengthSize) {
            const std::size_t size = NetworkPackage::announcedSize(unread_);
            // A size of zero would otherwise remove nothing and loop for ever.
            if (size < NetworkPackage::kHeaderSize) return drop();
            if (size > unread_.size()) return;
            const QZEvent request(NetworkPackage(unread_.substr(0, size)));
            // Removed before the handler runs, so the buffer already starts at the next packet.
            unread_.erase(0, size);
            server_.receive(*this, request);
        }
    }

    // Only one write runs at a time, since overlapping ones could mix their bytes. A non-empty
    // `sending_` marks it as under way, and its completion calls back here for what has gathered
    // meanwhile.
    void flush() {
        if (!sending_.empty()) return;
        if (unsent_.empty()) {
            // Closing outright would reset the connection, and with it what the client has yet to read.
            asio::error_code ignored;
            if (!traffic_.open) socket_.shutdown(tcp::socket::shutdown_send, ignored);
            return;
        }
        if (dribble_.count() > 0) return dribble();
        // The buffer being written must not change, so new bytes go to the emptied `unsent_`.
        sending_.swap(unsent_);
        asio::async_write(socket_, asio::buffer(sending_),
                          [self = shared_from_this()](asio::error_code, std::size_t) {
                              const std::scoped_lock lock(self->server_.mutex());
                              self->sending_.clear();
                              self->flush();
                          });
    }

    // Sends one byte after each pause: 3 bytes at 20 ms take at least 60 ms. `sending_` is filled
    // before the wait, so a flush() during the pause starts no second write.
    void dribble() {
        sending_ = unsent_.substr(0, 1);
        unsent_.erase(0, 1);
        pause_.expires_after(dribble_);
        pause_.async_wait([self = shared_from_this()](asio::error_code) {
            const std::scoped_lock lock(self->server_.mutex());
            asio::async_write(self->socket_, asio::buffer(self->sending_),
                              [self](asio::error_code, std::size_t) {
                                  const std::scoped_lock lock(self->server_.mutex());
                                  self->sending_.clear();
                                  self->flush();
                              });
        });
    }

    Server& server_;
    tcp::socket socket_;
    const std::chrono::microseconds& dribble_;
    asio::steady_timer pause_;
    Traffic traffic_{.open = true};
    std::array<char, 4096> chunk_{};
    std::string unread_;
    std::string unsent_;
    std::string sending_;
};

struct TcpFrontEnd::State {
    explicit State(Server& core) : server(core) {}

    Server& server;
    // Declared before the acceptor and the connections, which are destroyed first and need it
    // until then.
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    int port = 0;
    std::chrono::microseconds dribble{0};
    std::uint64_t accepted = 0;
    /// Oldest first: the open ones, and the latest in any case.
    std::vector<std::shared_ptr<Connection>> connections;
};

TcpFrontEnd::TcpFrontEnd(Server& server, int port) : state_(std::make_unique<State>(server)) {
    tcp::acceptor& acceptor = state_->acceptor;
    const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
    asio::error_code error;
    // Stops at the first step that fails; the port then stays 0, which tells the caller that
    // nothing is listening.
    if (acceptor.open(address.protocol(), error) ||
        acceptor.set_option(tcp::acceptor::reuse_address(true), error) || acceptor.bind(address, error) ||
        acceptor.listen(tcp::acceptor::max_listen_connections, error)) {
        warn("cannot listen on port {}: {}", port, error.message());
        return;
    }
    // Asked of the socket, because a requested port of 0 lets the system choose.
    state_->port = acceptor.local_endpoint(error).port();
    accept();
}

// Leaves the core with no link to a connection that is about to go.
TcpFrontEnd::~TcpFrontEnd() {
    for (const auto& connection : state_->connections) connection->drop();
}

void TcpFrontEnd::accept() {
    state_->acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (!error) {
            // Closed connections are cleared only when a new one arrives, so the latest can still
            // be asked for its traffic.
            std::erase_if(state_->connections, [](const auto& old) { return !old->traffic().open; });
            state_->connections.push_back(
                std::make_shared<Connection>(state_->server, std::move(socket), state_->dribble));
            state_->connections.back()->start();
            ++state_->accepted;
        }
        // Asks for the next connection, also after an error.
        accept();
    });
}

int TcpFrontEnd::port() const {
    return state_->port;
}

// Waits up to `patience` for one handler, then runs those that are ready without waiting. True
// when at least one ran.
bool TcpFrontEnd::serve(std::chrono::microseconds patience) {
    const std::size_t first = patience.count() > 0 ? state_->io.run_one_for(patience) : 0;
    return first + state_->io.poll() > 0;
}

void TcpFrontEnd::setDribble(std::chrono::microseconds pause) {
    state_->dribble = pause;
}

std::uint64_t TcpFrontEnd::connectionsAccepted() const {
    return state_->accepted;
}

int TcpFrontEnd::connectionsOpen() const {
    // The list may still hold closed connections, so its size would be too high.
    return static_cast<int>(
        std::ranges::count_if(state_->connections, [](const auto& c) { return c->traffic().open; }));
}

TcpFrontEnd::Traffic TcpFrontEnd::latestTraffic() const {
    return state_->connections.empty() ? Traffic{} : state_->connections.back()->traffic();
}

}  // namespace pelvaro::standin
