#include <fmt/format.h>

#include "bench/client/BenchClient.h"
#include "core/net/Traffic.h"
#include "engine/Input.h"
#include "games/shedding/tienlen/rules/TLMNCardSuite.h"
#include "games/shedding/tienlen/rules/TLMNEvent.h"

namespace pelvaro {
namespace {

using namespace std::chrono_literals;

constexpr int kSamples = 200;
constexpr auto kMyHand = "3s 4c 4d 5c 5d 6c 6d 8h 9s 9h Jc Kd 2s";
constexpr auto kPlay = "Đánh bài";
/// Only a fault keeps bytes on loopback for this long.
constexpr auto kDeliveryLimit = 5s;

/// Seat 0 of four, dealt a hand to lead; the server hears the plays and says nothing.
void sitToLead(BenchClient& client) {
    client.sitDown(GameId::TLMN, {});
    std::ignore = client.waitUntil([&] { return client.serverTable().readySeats().size() == 4; });
    client.pauseTable();
    client.peer().silence(Request::Discard);
    client.peer().answer(Request::Continue, Packet(Event::ContinueGame));
}

/// The centre of the frontmost node with this text, in scene coordinates.
std::optional<Vec2> findText(BenchClient& client, std::string_view text) {
    const auto items = client.look();
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return item.text == text; });
    if (found == items.rend()) return std::nullopt;
    return client.engine().windowToScene(found->box.center());
}

/// From the finger's lifting to the last byte of the play at the server's socket: the frame that serves the
/// tap, the check of the play, its packet and the output worker.
void TapToSocket(benchmark::State& state) {
    BenchClient client;
    sitToLead(client);
    standin::TcpFrontEnd& server = client.peer().tcp();
    Samples samples;
    int lost = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        client.push(Packet(TLMNEvent::Deal).byte(0).cards(suiteOf<TLMNCardSuite>(kMyHand)));
        client.wait(0.5);
        client.select(suiteOf<TLMNCardSuite>("3s"));
        const auto button = findText(client, kPlay);
        const std::uint64_t before = server.latestTraffic().bytesReceived;
        state.ResumeTiming();
        if (!button) {
            ++lost;
            continue;
        }
        const auto start = Samples::Clock::now();
        Input::getInstance().press(*button);
        Input::getInstance().release(*button);
        client.step();
        while (server.latestTraffic().bytesReceived == before &&
               Samples::Clock::now() - start < kDeliveryLimit)
            server.serve(0us);
        samples.add(Samples::Clock::now() - start);
        if (server.latestTraffic().bytesReceived == before) ++lost;
    }
    samples.report(state);
    state.counters["lost"] = lost;
    if (lost) state.SkipWithError("a play did not reach the server");
}
BENCHMARK(TapToSocket)->Iterations(kSamples)->Unit(benchmark::kMillisecond);

/// A message from the server, from the moment its last byte is read off the socket, counted in frames until
/// its handler has shown it.
void PacketToHandler(benchmark::State& state) {
    BenchClient client;
    client.sitAtFullTableInMidHand();
    standin::TcpFrontEnd& server = client.peer().tcp();
    Samples samples;
    int worstFrames = 0;
    int count = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::string text = fmt::format("Thông báo số {}", ++count);
        client.peer().push(Packet(Event::ServerMessage).string(text));
        const auto pushed = Samples::Clock::now();
        const auto arrived = [&] {
            server.serve(0us);
            const Traffic traffic = currentTraffic();
            return traffic.bytesRead == server.latestTraffic().bytesSent ||
                   traffic.input == Traffic::Input::Holding;
        };
        while (!arrived() && Samples::Clock::now() - pushed < kDeliveryLimit) {
        }
        const auto start = Samples::Clock::now();
        int frames = 0;
        while (!client.sees(text) && frames < 60) {
            client.step();
            ++frames;
        }
        samples.add(Samples::Clock::now() - start);
        worstFrames = std::max(worstFrames, frames);
        state.PauseTiming();
        client.Driver::tapText("Đồng ý");
        client.wait(0.2);
        state.ResumeTiming();
    }
    samples.report(state);
    state.counters["worst_frames"] = worstFrames;
}
BENCHMARK(PacketToHandler)->Iterations(kSamples)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelvaro
