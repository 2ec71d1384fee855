#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "core/net/wire/QZEvent.h"

struct addrinfo;

namespace pelvaro {

/// One socket that carries whole packets. One thread connects, one reads, and any may write or close. The
/// descriptor lasts as long as the channel, so a close never pulls it from under a call that is blocked.
class TCPChannel {
public:
    explicit TCPChannel(std::chrono::seconds connectTimeout) : connectTimeout_(connectTimeout) {}
    TCPChannel(const TCPChannel&) = delete;
    TCPChannel& operator=(const TCPChannel&) = delete;
    ~TCPChannel();

    static bool isIPAddress(const std::string& text);
    /// What to try over IPv6: a name as it is, a global IPv4 address under the NAT64 prefix, and nothing for
    /// any other address, which must not be sent towards a public gateway (RFC 6052).
    static std::optional<std::string> ipv6NameOf(const std::string& host);

    /// Tries IPv4, then IPv6. After a failure `errno` says why, and another host may be tried.
    bool connectToServer(const std::string& host, int port);
    bool isConnected() const { return connected_; }
    /// True once all of the packet is out.
    bool sendMessage(const QZEvent& event);
    /// Waits for the next whole packet; nothing when the stream ends or is out of frame.
    std::optional<QZEvent> readMessage();
    /// For good. It ends any connect, read or write that is under way.
    void close();

    std::uint64_t bytesWritten() const { return bytesWritten_; }
    /// As of the last time that the reader ran out of whole packets.
    std::uint64_t bytesRead() const { return bytesRead_; }

private:
    bool connectOver(int family, const std::string& name, int port);
    int beginConnect(const addrinfo& address);
    int awaitConnect() const;
    bool receiveMore();

    const std::chrono::seconds connectTimeout_;
    std::mutex stateMutex_;
    int socket_ = -1;
    bool closed_ = false;
    std::atomic<bool> connected_ = false;

    std::mutex writeMutex_;
    std::atomic<std::uint64_t> bytesWritten_ = 0;

    std::string unread_;
    std::uint64_t bytesReceived_ = 0;
    std::atomic<std::uint64_t> bytesRead_ = 0;
};

}  // namespace pelvaro
