/*
 * Opens a TCP connection over IPv4 and, if that fails, over IPv6, then moves whole packets across
 * it. Connecting resolves a name, starts a non-blocking connect and waits for its outcome with no
 * lock held, so that a close can break it off. stateMutex_ orders closing against both ends of
 * that sequence, and writeMutex_ keeps packets from mixing. The reader gathers bytes in unread_
 * and cuts packets from its front. Closing only shuts the socket down; the destructor releases the
 * descriptor.
 */
#include "core/net/TCPChannel.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <memory>
#include <utility>

namespace pelvaro {
namespace {

constexpr const char* kNat64Prefix = "64:ff9b::";

struct Subnet {
    std::uint32_t base;
    int prefixBits;
};

/// This host, private, shared, link-local, protocol, documentation, benchmarking, multicast and reserved.
constexpr Subnet kNonGlobal[] = {{0x00000000, 8},  {0x7F000000, 8},  {0x0A000000, 8},  {0xAC100000, 12},
                                 {0xC0A80000, 16}, {0x64400000, 10}, {0xA9FE0000, 16}, {0xC0000000, 24},
                                 {0xC0000200, 24}, {0xC6336400, 24}, {0xCB007100, 24}, {0xC6120000, 15},
                                 {0xE0000000, 3}};

// Text that inet_pton rejects counts as not global, so it never gets the IPv6 prefix.
bool isGlobalAddress(const std::string& dotted) {
    in_addr address{};
    if (inet_pton(AF_INET, dotted.c_str(), &address) != 1) return false;
    return std::none_of(std::begin(kNonGlobal), std::end(kNonGlobal), [&](const Subnet& subnet) {
        // Equal leading bits cancel out, so zero means inside the subnet. 0x0A010203 ^ 0x0A000000
        // = 0x00010203, and >> 24 gives 0: inside. 0xAC200001 ^ 0xAC100000 = 0x00300001, and >> 20
        // gives 3: outside. A prefix of 0 bits must not be added to the table, since a shift by 32
        // is undefined.
        return (ntohl(address.s_addr) ^ subnet.base) >> (32 - subnet.prefixBits) == 0;
    });
}

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

AddressList resolve(int family, const std::string& name, int port) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = family, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) found = nullptr;
    return {found, freeaddrinfo};
}

/// Makes a system call again for as long as a signal interrupts it.
template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

}  // namespace

TCPChannel::~TCPChannel() {
    if (socket_ >= 0) ::close(socket_);
}

// Checks only the characters: "1.2" passes here and is turned down later by isGlobalAddress.
bool TCPChannel::isIPAddress(const std::string& text) {
    return text.find_first_not_of(".0123456789") == std::string::npos;
}

std::optional<std::string> TCPChannel::ipv6NameOf(const std::string& host) {
    if (!isIPAddress(host)) return host;
    if (isGlobalAddress(host)) return kNat64Prefix + host;
    return std::nullopt;
}

bool TCPChannel::connectToServer(const std::string& host, int port) {
    const auto ipv6Name = ipv6NameOf(host);
    // IPv6 is tried only after IPv4 has failed, and errno is that of the last attempt made.
    return connectOver(AF_INET, host, port) || (ipv6Name && connectOver(AF_INET6, *ipv6Name, port));
}

bool TCPChannel::connectOver(int family, const std::string& name, int port) {
    const AddressList address = resolve(family, name, port);
    int error = address ? beginConnect(*address) : EHOSTUNREACH;
    if (error == EINPROGRESS) error = awaitConnect();

    const std::lock_guard lock(stateMutex_);
    // A close during the wait overrides even a connect that succeeded. Since connected_ is set
    // under the same lock, it cannot turn true after close() has cleared it.
    if (closed_) error = ECANCELED;
    if (error == 0) {
        // Packets are small and a move must not wait for the one before it to be acknowledged.
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Back to blocking mode: receiveMore and sendMessage would take EAGAIN for the end of the
        // connection.
        fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) & ~O_NONBLOCK);
        connected_ = true;
    } else if (socket_ >= 0) {
        ::close(std::exchange(socket_, -1));
    }
    // Set last, because the calls above may change errno themselves.
    errno = error;
    return error == 0;
}

// Under the lock, so that a close either comes first or finds a connect to break off.
int TCPChannel::beginConnect(const addrinfo& address) {
    const std::lock_guard lock(stateMutex_);
    if (closed_) return ECANCELED;
    socket_ = ::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    return socket_ >= 0 && ::connect(socket_, address.ai_addr, address.ai_addrlen) == 0 ? 0 : errno;
}

int TCPChannel::awaitConnect() const {
    // poll takes an int: 3,000,000 seconds are 3,000,000,000 ms, which is cut to INT_MAX,
    // 2,147,483,647.
    const auto millis =
        std::clamp<std::int64_t>(std::chrono::milliseconds(connectTimeout_).count(), 0, INT_MAX);
    pollfd watched{.fd = socket_, .events = POLLOUT};
    if (uninterrupted([&] { return ::poll(&watched, 1, static_cast<int>(millis)); }) <= 0) return ETIMEDOUT;
    int error = 0;
    socklen_t size = sizeof error;
    // A failed connect also ends the poll, so only SO_ERROR tells success (0) from failure.
    return getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

bool TCPChannel::sendMessage(const QZEvent& event) {
    if (!connected_) return false;
    // Held for the whole packet, as one send may take only part of it: of 10 bytes with 4
    // accepted, the other 6 go in the next round before any other thread's packet.
    const std::lock_guard lock(writeMutex_);
    for (std::string_view rest = event.getSource().getBytes(); !rest.empty();) {
        const auto sent =
            uninterrupted([&] { return ::send(socket_, rest.data(), rest.size(), MSG_NOSIGNAL); });
        if (sent <= 0) return false;
        rest.remove_prefix(sent);
        bytesWritten_ += sent;
    }
    return true;
}

std::optional<QZEvent> TCPChannel::readMessage() {
    while (connected_) {
        const std::size_t size = NetworkPackage::announcedSize(unread_);
        if (size == NetworkPackage::kLengthSize) break;  // not even a type: nothing after it can be trusted
        // With 10 bytes held and a size of 6, one packet is returned and 4 bytes stay for the next
        // call. A size of 0, or one beyond what is held, leads to another receive.
        if (size != 0 && size <= unread_.size()) {
            QZEvent event(NetworkPackage(unread_.substr(0, size)));
            unread_.erase(0, size);
            return event;
        }
        if (!receiveMore()) break;
    }
    return std::nullopt;
}

bool TCPChannel::receiveMore() {
    // Published before blocking, when no whole packet is left. If 100 bytes bring two packets,
    // bytesRead_ reaches 100 only on the call after both were returned.
    bytesRead_ = bytesReceived_;
    std::array<char, 4096> chunk;
    const auto received = uninterrupted([&] { return ::recv(socket_, chunk.data(), chunk.size(), 0); });
    if (received <= 0) return false;
    unread_.append(chunk.data(), received);
    bytesReceived_ += received;
    return true;
}

void TCPChannel::close() {
    const std::lock_guard lock(stateMutex_);
    closed_ = true;
    connected_ = false;
    // Wakes blocked calls but keeps the descriptor number reserved, so they cannot end up on a
    // socket opened later under the same number.
    if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

}  // namespace pelvaro
