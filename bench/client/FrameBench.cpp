/*
 * Measures what a frame costs in a hand held still, on the main screen and on every screen in
 * turn, either updated and recorded or drawn in software. Each benchmark starts its own client,
 * lets it settle outside the samples, then clocks frame by frame into Samples. The library's own
 * time covers the whole loop, so the spread and the worst frames come from the counters.
 */
#include "bench/client/BenchClient.h"
#include "engine/Canvas.h"
#include "engine/Director.h"

namespace pelvaro {
namespace {

// Also the number of samples in the first two benchmarks; the tour of the screens takes a quarter,
// 150 for each screen.
constexpr int kFrames = 600;
/// Enough for every picture to be loaded and every first animation to have run.
constexpr int kWarmFrames = 60;

enum class Where { Table, MainScreen };

void setUp(BenchClient& client, Where where) {
    if (where == Where::Table) {
        client.sitAtFullTableInMidHand();
    } else {
        client.logIn();
    }
}

/// A frame's updates, actions and timers, and the recording of what it draws.
void FrameUpdate(benchmark::State& state, Where where) {
    BenchClient client;
    setUp(client, where);
    for (int frame = 0; frame < kWarmFrames; ++frame) client.step();
    Samples samples;
    std::size_t commands = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Samples::Clock::now();
        client.step();
        const Frame frame = Canvas::record();
        samples.add(Samples::Clock::now() - start);
        // Counted after the sample is taken; the counter shows the last frame's commands, not a
        // mean.
        commands = frame.commands.size();
    }
    samples.report(state);
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK_CAPTURE(FrameUpdate, Table, Where::Table)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameUpdate, MainScreen, Where::MainScreen)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

/// The same, drawn by the software renderer into memory.
void FrameDrawn(benchmark::State& state, Where where) {
    BenchClient client;
    setUp(client, where);
    // Warm frames are drawn too, so that what happens only at a first drawing stays out of the
    // samples.
    for (int frame = 0; frame < kWarmFrames; ++frame) {
        client.step();
        client.engine().draw();
    }
    Samples samples;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Samples::Clock::now();
        client.step();
        client.engine().draw();
        samples.add(Samples::Clock::now() - start);
    }
    samples.report(state);
}
BENCHMARK_CAPTURE(FrameDrawn, Table, Where::Table)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameDrawn, MainScreen, Where::MainScreen)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

/// Every screen in turn, once its first answers are in: the worst 99th percentile of any, and whose it is.
void FrameOnEveryScreen(benchmark::State& state, bool drawn) {
    BenchClient client;
    client.logIn();
    double worst = 0;
    std::string busiest;
    for ([[maybe_unused]] auto _ : state) {
        for (const ScreenBuild& screen : everyScreen()) {
            Director::getInstance().replaceScene(screen.build());
            // Building and waiting fall inside the library's time but outside the samples.
            client.wait(1);
            // New for each screen, so that quick screens can't hide a slow one's frames.
            Samples samples;
            for (int frame = 0; frame < kFrames / 4; ++frame) {
                const auto start = Samples::Clock::now();
                client.step();
                if (drawn) {
                    client.engine().draw();
                } else {
                    benchmark::DoNotOptimize(Canvas::record());
                }
                samples.add(Samples::Clock::now() - start);
            }
            // With 150 samples the 99th percentile is index 148, the second slowest, so a single
            // stray frame doesn't decide. On a tie the earlier screen keeps its place.
            if (samples.percentile(0.99) > worst) {
                worst = samples.percentile(0.99);
                busiest = screen.name;
            }
        }
    }
    state.counters["worst_p99_ms"] = worst;
    state.SetLabel(busiest);
}
// One iteration is already a full tour of the screens.
BENCHMARK_CAPTURE(FrameOnEveryScreen, Updated, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOnEveryScreen, Drawn, true)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelvaro
