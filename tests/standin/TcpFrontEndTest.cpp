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

    deliver(std::string(2, '\0') + packet);
    EXPECT_EQ(peer.count(Request::Login), 2);
    EXPECT_EQ(peer.tcp().connectionsOpen(), 0);
    close(socket);
}

}  // namespace
}  // namespace pelvaro
