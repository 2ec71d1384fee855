#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "tests/support/Peer.h"

namespace pelvaro {
namespace {

using namespace std::chrono_literals;

TEST(StandinTcp, JoinsSplitPacketsAndDropsAConnectionThatBreaksTheFraming) {
    Peer peer({});
    peer.setSilent(true);
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(peer.server().gamePort()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Returns once the server has taken in these bytes too, so each piece arrives on its own
    // instead of being merged with the next. A failed assertion leaves only the lambda, not the
    // test.
    const auto deliver = [&](std::string_view bytes) {
        const auto total = peer.tcp().latestTraffic().bytesReceived + bytes.size();
        ASSERT_EQ(write(socket, bytes.data(), bytes.size()), std::ssize(bytes));
        while (peer.tcp().latestTraffic().bytesReceived < total) ASSERT_TRUE(peer.tcp().serve(10s));
    };

    const std::string packet = Packet(Request::Login, "lan").toEvent().getSource().getBytes();
    deliver(packet.substr(0, 1));
    deliver(packet.substr(1, 4));
    EXPECT_THAT(peer.requests(), testing::IsEmpty());
    deliver(packet.substr(5) + packet);
    EXPECT_EQ(peer.count(Request::Login), 2);
    EXPECT_EQ(peer.last(Request::Login).readString(), "lan");

    // Two zero bytes are no valid start of a packet; the good packet behind them is dropped with
    // the connection, so the count stays at 2.
    deliver(std::string(2, '\0') + packet);
    EXPECT_EQ(peer.count(Request::Login), 2);
    EXPECT_EQ(peer.tcp().connectionsOpen(), 0);
    close(socket);
}

TEST(StandinTcp, ADribblingConnectionSendsOneByteAfterEachPause) {
    Peer peer({});
    peer.tcp().setDribble(2ms);
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(peer.server().gamePort()), {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    while (peer.server().connected().empty()) ASSERT_TRUE(peer.tcp().serve(10s));

    const Packet packet = Packet(Event::ServerMessage).string("xin chào");
    const std::string bytes = packet.toEvent().getSource().getBytes();
    peer.push(packet);
    std::string received;
    const auto started = std::chrono::steady_clock::now();
    while (received.size() < bytes.size()) {
        ASSERT_TRUE(peer.tcp().serve(10s));
        char chunk[64];
        // A turn of serve may pass without a byte being sent, so the read must not block. The
        // chunk has room for 64, so that bytes sent together would show as more than 1.
        const auto got = ::recv(socket, chunk, sizeof chunk, MSG_DONTWAIT);
        if (got > 0) {
            EXPECT_EQ(got, 1);
            received.append(chunk, got);
        }
    }
    EXPECT_EQ(received, bytes);
    // The pause comes before every byte, the first included, hence one pause for each.
    EXPECT_GE(std::chrono::steady_clock::now() - started, bytes.size() * 2ms);
    close(socket);
}

}  // namespace
}  // namespace pelvaro
