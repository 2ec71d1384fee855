/*
 * Gives network tests a real client engine and a plain loopback socket to talk to, so that a test
 * compares the very bytes on the wire. Expected packets are spelled in a short notation, while the
 * server reads whole packets by the size they announce. The fixture runs the engine on a temporary
 * folder and points it at the server's port; a test must accept a connection before it reads or
 * writes.
 */
#include "NetFixture.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "core/session/Hosts.h"

namespace pelvaro {
namespace {

constexpr int kPatienceSeconds = 20;

// Puts the size in two bytes, high byte first, so an becomes 00 02 61 6E; this holds up to 65535
// bytes.
std::string withLength(std::string_view bytes) {
    return std::string{static_cast<char>(bytes.size() >> 8), static_cast<char>(bytes.size())}.append(bytes);
}

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// The descriptor becomes -1 as it is closed, so a second call does nothing.
void closeSocket(int& socket) {
    if (socket >= 0) close(std::exchange(socket, -1));
}

}  // namespace

std::string wireBytes(std::string_view notation) {
    std::string bytes;
    while (!notation.empty()) {
        std::size_t used = 1;
        // The step covers both quotes, so a text must be closed and cannot contain one: 01 'a'
        // gives 01 00 01 61.
        if (notation.front() == '\'') {
            used = notation.find('\'', 1) + 1;
            bytes += withLength(notation.substr(1, used - 2));
        } else if (notation.front() != ' ') {
            bytes += static_cast<char>(std::stoi(std::string(notation.substr(0, 2)), &used, 16));
        }
        notation.remove_prefix(used);
    }
    return bytes;
}

// The size counts the type byte but not itself, and a negative type wraps into its byte: type 71
// alone gives 00 01 47, and -99 is sent as 9D.
std::string packetBytes(int type, std::string_view payload) {
    return withLength(static_cast<char>(type) + wireBytes(payload));
}

bool eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(kPatienceSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

RawServer::RawServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // Accepted sockets inherit both options.
    const timeval patience{.tv_sec = kPatienceSeconds};
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    // Port 0 lets the system pick a free one, which getsockname then reports.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listener_, SOMAXCONN), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
}

RawServer::~RawServer() {
    for (int* socket : {&client_, &stalling_, &listener_}) closeSocket(*socket);
}

void RawServer::accept() {
    int previous = std::exchange(client_, ::accept(listener_, nullptr, nullptr));
    EXPECT_GE(client_, 0) << "the client did not connect";
    closeSocket(previous);
}

void RawServer::write(std::string_view bytes) {
    EXPECT_EQ(::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

std::string RawServer::read(std::size_t size) {
    std::string bytes(size, '\0');
    const auto received = recv(client_, bytes.data(), size, MSG_WAITALL);
    // Only a timeout fails here; a close or reset just gives fewer bytes or none.
    EXPECT_FALSE(received < 0 && errno == EAGAIN) << "the client neither wrote nor closed";
    return bytes.substr(0, std::max<ssize_t>(received, 0));
}

std::string RawServer::readPacket() {
    const std::string length = read(NetworkPackage::kLengthSize);
    // The announced size includes the length field already read.
    return length.empty() ? length : length + read(NetworkPackage::announcedSize(length) - length.size());
}

void RawServer::drop() {
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(client_, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    closeSocket(client_);
}

void RawServer::stopListening() {
    closeSocket(listener_);
}

void RawServer::stall() {
    // A backlog of none holds one connection, and ignores every later one while that is not accepted.
    listen(listener_, 0);
    stalling_ = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(port_);
    EXPECT_EQ(connect(stalling_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

NetFixture::NetFixture() {
    std::string folder = testing::TempDir() + "pelvaro-net-XXXXXX";
    folder_ = mkdtemp(folder.data());
    restart();
}

NetFixture::~NetFixture() {
    // The engine must end before its folder is removed.
    engine_.reset();
    std::filesystem::remove_all(folder_);
}

void NetFixture::restart() {
    // The old engine is destroyed before the new one is built, so two never share the folder.
    engine_.emplace(Engine::Options{.dataFolder = folder_});
    HostOverrides::getInstance().server = Endpoint{"127.0.0.1", server_.port()};
}

void NetFixture::logIn() {
    session().login("an", "pw", "info");
    server_.accept();
    EXPECT_EQ(server_.readPacket(), packetBytes(3, "'an' 'pw' 'info'"));
}

}  // namespace pelvaro
