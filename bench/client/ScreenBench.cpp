#include "bench/client/BenchClient.h"
#include "engine/Director.h"

namespace pelvaro {
namespace {

constexpr int kBuilds = 5;

/// Builds a screen and lets it enter the stage, each time with none of its pictures loaded.
void BuildScreen(benchmark::State& state, const std::function<Ref<Scene>()>& build) {
    BenchClient client;
    client.logIn();
    Director& director = Director::getInstance();
    Samples samples;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // Changing scenes forgets the pictures that nothing shows.
        director.replaceScene(make<Scene>());
        client.step();
        state.ResumeTiming();
        const auto start = Samples::Clock::now();
        director.replaceScene(build());
        client.step();
        samples.add(Samples::Clock::now() - start);
    }
    samples.report(state);
}

[[maybe_unused]] const bool registered = [] {
    for (const ScreenBuild& screen : everyScreen()) {
        benchmark::RegisterBenchmark(("BuildScreen/" + screen.name).c_str(), BuildScreen, screen.build)
            ->Iterations(kBuilds)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace pelvaro
