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

    /// The shell in a window of its own, with a fresh data folder, drawn by the software renderer.
    Child startShell(const std::filesystem::path& data) const {
        std::vector<std::string> words{kShell};
        words.insert(words.end(), addresses.begin(), addresses.end());
        for (const char* word : {"--practice", "--size", "960x640", "--data-dir"}) words.emplace_back(word);
        words.push_back(data.string());
        return Child(words, {"DISPLAY=" + displayName, "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy",
                             "PELVARO_LOG=debug"});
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

}  // namespace
