/*
 * Brings the client into the state a benchmark measures, lists the screens to visit and turns
 * timings into figures. The list is made once, on first use, from the registered factories, and
 * each entry carries its own arguments. Samples keeps raw milliseconds and works out its figures
 * only when asked.
 */
#include "bench/client/BenchClient.h"

#include <algorithm>
#include <numeric>

#include "app/Screens.h"
#include "core/session/ScreenFactories.h"
#include "engine/Director.h"
#include "tests/games/shedding/ClimbingPlayer.h"

namespace pelvaro {

void BenchClient::sitAtFullTableInMidHand() {
    sitDown(GameId::TLMN, {.players = 4});
    startHand();
    // Some sets are on the table by then.
    for (int look = 0; look < 32 && serverTable().isPlaying(); ++look) {
        // At most 32 quarter-second looks, so 8 seconds of waiting, and fewer if the hand ends.
        wait(0.25);
        playClimbingTurn(*this);
    }
    serverTable().setPaused(true);
    wait(1);
}

void BenchClient::step() {
    engine().step();
}

namespace {

template <class... Args>
void add(std::vector<ScreenBuild>& screens, const std::string& name,
         const ScreenFactories::Factory<Args...>& factory, Args... args) {
    // An unregistered factory gets no entry, so no build calls an empty function. The closure
    // copies the factory and the arguments, because it outlives everyScreen's local
    // ScreenFactories and any temporary string passed by reference.
    if (factory) screens.push_back({name, [factory, args...] { return factory(args...); }});
}

}  // namespace

const std::vector<ScreenBuild>& everyScreen() {
    static const std::vector<ScreenBuild> all = [] {
        ScreenFactories factories;
        registerScreens(factories);
        std::vector<ScreenBuild> screens;
        add<int>(screens, "login", factories.login, 0);
        add<bool, int>(screens, "main", factories.main, false, 0);
        add<bool, std::int8_t>(screens, "mainAfterLogin", factories.mainAfterLogin, false, std::int8_t{0});
        add<int>(screens, "roomLobby", factories.roomLobby, 0);
        add(screens, "notices", factories.notices);
        // The type is spelled out because the factory gives const std::string& and the value alone
        // std::string, which conflict in deduction.
        add<const std::string&>(screens, "webPage", factories.webPage, std::string("http://127.0.0.1:1/"));
        add(screens, "friends", factories.friends);
        add(screens, "mailbox", factories.mailbox);
        add<std::int8_t>(screens, "leaderBoard", factories.leaderBoard, std::int8_t{0});
        add<const std::string&>(screens, "profile", factories.profile, std::string(BenchClient::kName));
        add<bool>(screens, "dailyTasks", factories.dailyTasks, true);
        add(screens, "socialBonus", factories.socialBonus);
        add(screens, "socialInvite", factories.socialInvite);
        add(screens, "topUp", factories.topUp);
        add(screens, "shop", factories.shop);
        add<bool, bool, std::int8_t>(screens, "avatarChooser", factories.avatarChooser, false, false,
                                     std::int8_t{0});
        add(screens, "lode", factories.lode);
        add(screens, "lodeStatistics", factories.lodeStatistics);
        add(screens, "lotteResult", factories.lotteResult);
        add(screens, "luckyBox", factories.luckyBox);
        add(screens, "soccer", factories.soccer);
        add(screens, "dropWord", factories.dropWord);
        add(screens, "xeng", factories.xeng);
        for (const auto& [game, factory] : factories.tables)
            add(screens, "table/" + getGameIdName(game), factory);
        return screens;
    }();
    return all;
}

double Samples::percentile(double share) const {
    if (millis_.empty()) return 0;
    std::vector<double> sorted = millis_;
    std::ranges::sort(sorted);
    // Nearest rank: 600 samples at 0.99 give 0.99 * 599 + 0.5 = 593.51, so index 593, with six
    // samples above it. The share must not be negative; one above 1 ends at the last sample.
    const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

double Samples::mean() const {
    if (millis_.empty()) return 0;
    // Starting from 0.0 keeps the sum a double; a plain 0 would cut each addition to an int.
    return std::accumulate(millis_.begin(), millis_.end(), 0.0) / static_cast<double>(millis_.size());
}

void Samples::report(benchmark::State& state) const {
    state.counters["mean_ms"] = mean();
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["worst_ms"] = percentile(1);
}

}  // namespace pelvaro
