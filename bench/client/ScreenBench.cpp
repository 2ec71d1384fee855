#include "app/Screens.h"
#include "bench/client/BenchClient.h"
#include "core/session/ScreenFactories.h"
#include "engine/Director.h"

namespace pelvaro {
namespace {

constexpr int kBuilds = 5;

using Build = std::function<Ref<Scene>()>;

/// Builds a screen and lets it enter the stage, each time with none of its pictures loaded.
void BuildScreen(benchmark::State& state, const Build& build) {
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

template <class... Args>
void add(const std::string& name, const ScreenFactories::Factory<Args...>& factory, Args... args) {
    if (!factory) return;
    benchmark::RegisterBenchmark(("BuildScreen/" + name).c_str(), BuildScreen,
                                 [&factory, args...] { return factory(args...); })
        ->Iterations(kBuilds)
        ->Unit(benchmark::kMillisecond);
}

/// The application's own table of factories.
const ScreenFactories& factories() {
    static const ScreenFactories screens = [] {
        ScreenFactories filled;
        registerScreens(filled);
        return filled;
    }();
    return screens;
}

[[maybe_unused]] const bool registered = [] {
    const ScreenFactories& screens = factories();
    add<int>("login", screens.login, 0);
    add<bool, int>("main", screens.main, false, 0);
    add<bool, std::int8_t>("mainAfterLogin", screens.mainAfterLogin, false, std::int8_t{0});
    add<int>("roomLobby", screens.roomLobby, 0);
    add("notices", screens.notices);
    add<const std::string&>("webPage", screens.webPage, std::string("http://127.0.0.1:1/"));
    add("friends", screens.friends);
    add("mailbox", screens.mailbox);
    add<std::int8_t>("leaderBoard", screens.leaderBoard, std::int8_t{0});
    add<const std::string&>("profile", screens.profile, std::string(BenchClient::kName));
    add<bool>("dailyTasks", screens.dailyTasks, true);
    add("socialBonus", screens.socialBonus);
    add("socialInvite", screens.socialInvite);
    add("topUp", screens.topUp);
    add("shop", screens.shop);
    add<bool, bool, std::int8_t>("avatarChooser", screens.avatarChooser, false, false, std::int8_t{0});
    add("lode", screens.lode);
    add("lodeStatistics", screens.lodeStatistics);
    add("lotteResult", screens.lotteResult);
    add("luckyBox", screens.luckyBox);
    add("soccer", screens.soccer);
    add("dropWord", screens.dropWord);
    add("xeng", screens.xeng);
    for (const auto& [game, factory] : screens.tables) add("table/" + getGameIdName(game), factory);
    return true;
}();

}  // namespace
}  // namespace pelvaro
