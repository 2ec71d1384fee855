#include <sys/resource.h>

#include <fstream>

#include "bench/client/BenchClient.h"
#include "engine/Director.h"
#include "tests/games/shedding/ClimbingPlayer.h"

namespace pelvaro {
namespace {

/// The most this process has held in memory since it began, in megabytes.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// What it holds now, in megabytes.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Every screen the client has, each shown for a while and drawn, and then a hand at a full table.
void Tour(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        BenchClient client;
        client.logIn();
        for (const ScreenBuild& screen : everyScreen()) {
            Director::getInstance().replaceScene(screen.build());
            for (int frame = 0; frame < 60; ++frame) {
                client.frame();
                if (frame % 10 == 0) client.engine().draw();
            }
        }
        client.stop();
        BenchClient table;
        table.sitDown(GameId::TLMN, {.players = 4});
        table.startHand();
        for (int look = 0; look < 400 && table.serverTable().isPlaying(); ++look) {
            table.wait(0.25);
            table.engine().draw();
            playClimbingTurn(table);
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(Tour)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Hand after hand at a full table, drawn now and then; what is held after the first hands and at the end.
void ManyHands(benchmark::State& state) {
    const auto hands = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        BenchClient client;
        client.sitDown(GameId::TLMN, {.players = 4});
        double early = 0;
        for (int hand = 0; hand < hands; ++hand) {
            // What the harness itself notes of each hand is let go.
            client.peer().forgetRequests();
            std::ignore = client.calls();
            client.startHand();
            for (int look = 0; look < 2400 && client.serverTable().isPlaying(); ++look) {
                client.wait(0.25);
                playClimbingTurn(client);
            }
            client.engine().draw();
            if (hand == hands / 10) early = residentMegabytes();
            // However a long run goes, the player can afford the next hand.
            if (const int lost = BenchClient::kMoney - client.account().money;
                lost > BenchClient::kMoney / 2) {
                client.account().addMoney(lost);
                client.push(Packet(Event::PlayerMoneyChanged, client.account().name, lost));
            }
        }
        state.counters["MB_after_tenth"] = early;
        state.counters["MB_at_end"] = residentMegabytes();
        state.counters["hands"] = client.serverTable().handsDealt();
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(ManyHands)->Arg(1'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelvaro
