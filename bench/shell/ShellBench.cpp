#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kShell = PELVARO_SHELL;
constexpr auto kFirstFrame = "The first frame is on screen";

/// A child process whose standard output and error come through pipes.
class Child {
public:
    Child(std::vector<std::string> words, const std::vector<std::string>& environment) {
        int out[2];
        int err[2];
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
            std::vector<char*> argv;
            for (std::string& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) close(out_);
        if (err_ >= 0) close(err_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }

    /// The next line on the given stream; nothing after `limit` or at its end.
    std::optional<std::string> readLine(bool fromError, Clock::duration limit) {
        std::string& buffer = fromError ? errBuffer_ : outBuffer_;
        const int fd = fromError ? err_ : out_;
        const auto end = Clock::now() + limit;
        while (true) {
            if (const auto newline = buffer.find('\n'); newline != std::string::npos) {
                std::string line = buffer.substr(0, newline);
                buffer.erase(0, newline + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return std::nullopt;
            pollfd wanted{fd, POLLIN, 0};
            if (poll(&wanted, 1, static_cast<int>(left)) <= 0) continue;
            char chunk[4096];
            const ssize_t got = read(fd, chunk, sizeof chunk);
            if (got <= 0) return std::nullopt;
            buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    /// The memory that it holds now, in megabytes.
    double residentMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        return 0;
    }

    /// Seconds of processor time that it has used so far, its own and the kernel's on its behalf.
    double cpuSeconds() const {
        FILE* stat = std::fopen(("/proc/" + std::to_string(pid_) + "/stat").c_str(), "r");
        if (!stat) return 0;
        char text[2048] = {};
        const std::size_t length = std::fread(text, 1, sizeof text - 1, stat);
        std::fclose(stat);
        // The fields after the name in parentheses, which may hold spaces.
        const std::string line(text, length);
        const auto close = line.rfind(')');
        unsigned long user = 0;
        unsigned long system = 0;
        std::sscanf(line.c_str() + close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user,
                    &system);
        return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string outBuffer_;
    std::string errBuffer_;
};

/// A virtual display, and the stand-in server as its own process, for the whole program.
struct Stage {
    std::optional<Child> display;
    std::optional<Child> standin;
    std::string displayName;
    std::vector<std::string> addresses;

    static Stage& get() {
        static Stage stage;
        return stage;
    }

    Stage() {
        display.emplace(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", "1", "-screen", "0",
                                                 "1280x800x24", "-nolisten", "tcp"},
                        std::vector<std::string>{});
        if (const auto number = display->readLine(false, 10s)) displayName = ":" + *number;
        const std::string standinPath = std::filesystem::path(kShell).parent_path() / "pelvaro-standin";
        standin.emplace(std::vector<std::string>{standinPath, "--seed", "7"}, std::vector<std::string>{});
        if (const auto line = standin->readLine(false, 10s)) {
            std::string word;
            for (const char c : *line + ' ') {
                if (c != ' ') {
                    word += c;
                } else if (!word.empty()) {
                    addresses.push_back(std::exchange(word, {}));
                }
            }
        }
    }

    ~Stage() {
        std::error_code ignored;
        std::filesystem::remove_all(folder(), ignored);
    }

    /// Where the shells keep their data.
    static std::filesystem::path folder() {
        return std::filesystem::temp_directory_path() / ("pelvaro-bench-shell-" + std::to_string(getpid()));
    }

    bool isReady() const { return !displayName.empty() && !addresses.empty(); }

    /// The shell in a window of its own, with a fresh data folder, set up as a player has it: as
    /// `scripts/run` starts it, with the renderer that it chooses for itself.
    Child startShell(const std::filesystem::path& data) const {
        std::vector<std::string> words{kShell};
        words.insert(words.end(), addresses.begin(), addresses.end());
        for (const char* word : {"--practice", "--size", "960x640", "--data-dir"}) words.emplace_back(word);
        words.push_back(data.string());
        return Child(words, {"DISPLAY=" + displayName, "SDL_AUDIODRIVER=dummy", "PELVARO_LOG=debug"});
    }
};

std::filesystem::path freshFolder(int number) {
    auto folder = Stage::folder() / std::to_string(number);
    std::filesystem::remove_all(folder);
    return folder;
}

bool waitForFirstFrame(Child& shell) {
    while (const auto line = shell.readLine(true, 20s))
        if (line->find(kFirstFrame) != std::string::npos) return true;
    return false;
}

/// From the start of the process to the first frame of the login screen in its window.
void StartToFirstFrame(benchmark::State& state) {
    Stage& stage = Stage::get();
    if (!stage.isReady()) return state.SkipWithError("no virtual display or no stand-in");
    int run = 0;
    std::vector<double> millis;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        const auto data = freshFolder(++run);
        state.ResumeTiming();
        const auto start = Clock::now();
        Child shell = stage.startShell(data);
        if (!waitForFirstFrame(shell)) return state.SkipWithError("the shell showed no frame");
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(millis);
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["worst_ms"] = millis.back();
}
BENCHMARK(StartToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

/// The processor's share that a screen with nothing moving takes, once the first start has come to rest.
void StillScreen(benchmark::State& state) {
    Stage& stage = Stage::get();
    if (!stage.isReady()) return state.SkipWithError("no virtual display or no stand-in");
    for ([[maybe_unused]] auto _ : state) {
        Child shell = stage.startShell(freshFolder(0));
        if (!waitForFirstFrame(shell)) return state.SkipWithError("the shell showed no frame");
        std::this_thread::sleep_for(6s);
        const double before = shell.cpuSeconds();
        const auto start = Clock::now();
        std::this_thread::sleep_for(10s);
        const double used = shell.cpuSeconds() - before;
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["core_percent"] = 100 * used / seconds;
    }
}
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Sees the display map its next top-level window.
class MapWatch {
public:
    explicit MapWatch(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
        if (!display_) return;
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~MapWatch() {
        if (display_) XCloseDisplay(display_);
    }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool waitForMap(Clock::duration limit) {
        if (!display_) return false;
        const auto end = Clock::now() + limit;
        while (true) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display_)) return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return false;
            pollfd wanted{ConnectionNumber(display_), POLLIN, 0};
            poll(&wanted, 1, static_cast<int>(left));
        }
    }

private:
    ::Display* display_;
};

/// A desktop card game from the distribution, as the yardstick of what a window costs on this machine.
constexpr auto kReference = "/usr/games/pokerth";

/// From the start of the process to its window on the display, and the memory that it holds three seconds
/// later: the shell in its default set-up and the yardstick, started by turns in the same run.
void WindowBesideReference(benchmark::State& state) {
    Stage& stage = Stage::get();
    if (!stage.isReady()) return state.SkipWithError("no virtual display or no stand-in");
    if (access(kReference, X_OK) != 0) return state.SkipWithError("PokerTH is not installed");
    constexpr int kStarts = 7;
    struct Figures {
        std::vector<double> millis;
        std::vector<double> megabytes;
    };
    Figures shell;
    Figures reference;
    const auto measure = [&](Figures& figures, const auto& start) {
        MapWatch watch(stage.displayName);
        const auto begin = Clock::now();
        Child child = start();
        if (!watch.waitForMap(20s)) return false;
        figures.millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        std::this_thread::sleep_for(3s);
        figures.megabytes.push_back(child.residentMegabytes());
        return true;
    };
    for ([[maybe_unused]] auto _ : state) {
        for (int run = 0; run < kStarts; ++run) {
            const auto home = freshFolder(100 + run);
            std::filesystem::create_directories(home);
            if (!measure(shell, [&] { return stage.startShell(freshFolder(200 + run)); }))
                return state.SkipWithError("the shell mapped no window");
            // Its settings go to a home of its own, made afresh, as on a first start.
            if (!measure(reference, [&] {
                    return Child({kReference}, {"DISPLAY=" + stage.displayName, "HOME=" + home.string(),
                                                "SDL_AUDIODRIVER=dummy", "QT_QPA_PLATFORM=xcb"});
                }))
                return state.SkipWithError("PokerTH mapped no window");
        }
    }
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    state.counters["shell_ms"] = median(shell.millis);
    state.counters["reference_ms"] = median(reference.millis);
    state.counters["shell_MB"] = median(shell.megabytes);
    state.counters["reference_MB"] = median(reference.megabytes);
    state.counters["time_share"] = median(shell.millis) / median(reference.millis);
    state.counters["memory_share"] = median(shell.megabytes) / median(reference.megabytes);
}
BENCHMARK(WindowBesideReference)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
