#include "bench/client/BenchClient.h"

#include <algorithm>
#include <numeric>

#include "engine/Director.h"
#include "tests/games/shedding/ClimbingPlayer.h"

namespace pelvaro {

void BenchClient::sitAtFullTableInMidHand() {
    sitDown(GameId::TLMN, {.players = 4});
    startHand();
    // Some sets are on the table by then.
    for (int look = 0; look < 32 && serverTable().isPlaying(); ++look) {
        wait(0.25);
        playClimbingTurn(*this);
    }
    serverTable().setPaused(true);
    wait(1);
}

void BenchClient::step() {
    engine().step();
}

double Samples::percentile(double share) const {
    if (millis_.empty()) return 0;
    std::vector<double> sorted = millis_;
    std::ranges::sort(sorted);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

double Samples::mean() const {
    if (millis_.empty()) return 0;
    return std::accumulate(millis_.begin(), millis_.end(), 0.0) / static_cast<double>(millis_.size());
}

void Samples::report(benchmark::State& state) const {
    state.counters["mean_ms"] = mean();
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["worst_ms"] = percentile(1);
}

}  // namespace pelvaro
