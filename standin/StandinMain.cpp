/*
 * Runs the server as a command-line program until a signal asks it to stop. One loop serves the
 * sockets, moves the server's clock to the system time and saves at intervals. A last save after
 * the loop decides the exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <random>

#include "standin/Host.h"

namespace {

using namespace std::chrono_literals;
using pelvaro::standin::Host;

// The longest an idle loop waits before it looks at the clock and the stop flag again.
constexpr auto kTick = 20ms;
constexpr std::int64_t kSaveEveryMillis = 2000;

// Of a type that a signal handler may write.
volatile std::sig_atomic_t stopAsked = 0;

std::int64_t nowMillis() {
    return std::chrono::system_clock::now().time_since_epoch() / 1ms;
}

void serveUntilStopped(Host& host) {
    // Zero makes the first pass save at once.
    std::int64_t lastSave = 0;
    while (!stopAsked) {
        host.tcp().serve(kTick);
        const std::int64_t now = nowMillis();
        host.advanceTo(now);
        if (now - lastSave < kSaveEveryMillis) continue;
        // A failure is passed over here, and the next try comes about two seconds later.
        host.save();
        lastSave = now;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Host::Options options{.server = {.seed = std::random_device()(), .startMillis = nowMillis()}};
    CLI::App app(
        "A game and web server on loopback to practise and test against. Once it listens, it prints the "
        "options that point the client at it.",
        "pelvaro-standin");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("pelvaro-standin: {}\n", error.what());
    });
    app.add_option("--port", options.port, "Game port (default: a free one)")->check(CLI::Range(0, 65535));
    app.add_option("--web-port", options.webPort, "Web port (default: a free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataFolder, "Where accounts are kept (default: they are not)")
        ->type_name("DIR");
    app.add_option("--seed", options.server.seed, "Seed of the shuffles (default: a random one)");
    bool trace = false;
    app.add_flag("--trace", trace, "Print the id of every request on standard error");
    CLI11_PARSE(app, argc, argv);

    // Set before the host is built, so a signal during start-up also ends in the final save.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopAsked = 1; });
    Host host(options);
    if (!host.isListening()) return 1;
    if (trace) {
        host.server().setFilter([](pelvaro::standin::Client&, const pelvaro::QZEvent& request) {
            std::fprintf(stderr, "stand-in: request %d\n", request.getType());
            // False lets the request go on to the handlers.
            return false;
        });
    }
    fmt::print("--server 127.0.0.1:{} --web {}\n", host.server().gamePort(), host.server().webHost());
    // Output to a pipe is buffered, and a program waiting for the ports would not see them yet.
    std::fflush(stdout);
    serveUntilStopped(host);
    return host.save() ? 0 : 1;
}
