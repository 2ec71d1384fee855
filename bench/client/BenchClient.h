#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TableFixture.h"

namespace pelvaro {

/// The real client against the stand-in in this process, as the table test holds it, for a benchmark.
class BenchClient : public TableFixture {
public:
    ~BenchClient() override = default;
    void TestBody() override {}

    /// Sits at a full table of four and plays until the hand is under way, with cards on the table; then the
    /// server holds still, so that the hand stays where it is.
    void sitAtFullTableInMidHand();
    /// One frame as the engine runs it: the time, the scene and its updates, without the network's settling.
    void step();
};

/// A screen of the application's own table of factories, by name, with the arguments it is usually given.
struct ScreenBuild {
    std::string name;
    std::function<Ref<Scene>()> build;
};
/// Every screen and every game table; the tables' names are the games'.
const std::vector<ScreenBuild>& everyScreen();

/// Times a piece of work, and tells the share of samples under a figure.
class Samples {
public:
    using Clock = std::chrono::steady_clock;

    void add(Clock::duration took) {
        millis_.push_back(std::chrono::duration<double, std::milli>(took).count());
    }
    /// In milliseconds; 0 without samples.
    double percentile(double share) const;
    double mean() const;
    /// As counters: the mean, the 99th percentile and the worst, in milliseconds.
    void report(benchmark::State& state) const;

private:
    std::vector<double> millis_;
};

}  // namespace pelvaro
