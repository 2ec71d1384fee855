#include "engine/Random.h"

#include <random>

#include "engine/Service.h"

namespace pelvaro::chance {
namespace {

struct Generator {
    std::mt19937 engine{std::random_device{}()};
};

}  // namespace

int between(int low, int high) {
    return low < high ? std::uniform_int_distribution(low, high)(service<Generator>().engine) : low;
}

float fraction() {
    constexpr int kSteps = 1 << 24;  // as many as a float tells apart below 1
    return static_cast<float>(between(0, kSteps - 1)) / kSteps;
}

void seed(std::uint32_t value) {
    service<Generator>().engine.seed(value);
}

}  // namespace pelvaro::chance
