/*
 * Finds and reads assets beside the running program, and replaces files in the data folder by
 * writing a draft and renaming it over the target. The hooks, the data folder and the list of
 * missing names sit in the `State` service behind its own mutex. Writing uses the separate
 * `writes()` object, which outlives the services; `State` resets it on the way out, so the next
 * engine starts without a leftover fault. `setWritablePath` removes drafts, so it belongs before
 * the first write to that folder.
 */
#include "engine/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>

#include "engine/Log.h"
#include "engine/Service.h"

namespace pelvaro::files {
namespace {

/// Added to a file's name while it is written; what a run that ended mid-write left is removed at start.
constexpr std::string_view kDraftMark = ".draft-";
// `mkstemp` swaps these six letters for characters of its own, and `isDraft` expects exactly as
// many.
constexpr std::string_view kDraftPattern = "XXXXXX";

/// What writes need, kept apart from the engine's services: stores write while they hold their own lock, and
/// a service's constructor may read a store while the services are locked.
struct Writes {
    std::mutex mutex;
    std::function<int(const std::filesystem::path&)> fault;
    /// Since the last write that succeeded.
    bool failing = false;
};

Writes& writes() {
    static Writes instance;
    return instance;
}

struct State {
    std::mutex mutex;
    std::filesystem::path writable;
    Hooks hooks;
    std::vector<std::string> missing;

    /// The engine's life ends, and with it a fault set for it and a run of failures.
    ~State() {
        const std::lock_guard lock(writes().mutex);
        writes().fault = nullptr;
        writes().failing = false;
    }
};

// The copy is made under the lock and used after it, so a hook can take its time, or call back
// into these functions, without holding the mutex.
template <class T>
T copyOf(T State::*field) {
    State& state = service<State>();
    const std::lock_guard lock(state.mutex);
    return state.*field;
}

template <class T>
void assign(T State::*field, T value) {
    State& state = service<State>();
    const std::lock_guard lock(state.mutex);
    state.*field = std::move(value);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // A short write drops only the bytes that went out: of 10 bytes with 6 written, the last 4
        // follow in the next round. A call broken off by a signal is repeated.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // The caller renames only after this succeeds, so a draft whose bytes could not be flushed
    // does not take the target's place.
    return ::fsync(descriptor) == 0;
}

bool isDraft(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const auto mark = name.rfind(kDraftMark);
    // A name that begins with the mark has no file name before it and is kept. `save.draft-a1B2c3`
    // is a draft, with six letters or digits after the mark; `save.draft-old` has three and stays.
    if (mark == std::string::npos || mark == 0) return false;
    const std::string_view made = std::string_view(name).substr(mark + kDraftMark.size());
    return made.size() == kDraftPattern.size() &&
           std::ranges::all_of(made, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

void removeDrafts(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that cannot be opened gives the end iterator, so the loop does not run.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (isDraft(entry.path()) && std::filesystem::remove(entry.path(), ignored))
            log::info("Removed {}, left by a write that did not finish", entry.path().string());
    }
}

/// Logs the first failure of a run, and the end of the run.
void noteWrite(const std::filesystem::path& path, int error) {
    std::unique_lock lock(writes().mutex);
    // Reading the old state and setting the new one under one lock means that, of several threads
    // failing together, just one sees the run begin.
    const bool wasFailing = std::exchange(writes().failing, error != 0);
    lock.unlock();
    if (error == 0) {
        if (wasFailing) log::info("Files are saved again, starting with {}", path.string());
    } else if (wasFailing) {
        log::debug("Cannot write {}: {}", path.string(), std::generic_category().message(error));
    } else {
        log::error("Cannot write {}: {}; the data folder keeps its earlier files", path.string(),
                   std::generic_category().message(error));
    }
}

}  // namespace

std::filesystem::path programFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::filesystem::path writablePath() {
    return copyOf(&State::writable);
}

void setWritablePath(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Only a folder made here is closed to other users; one that already existed keeps its
    // permissions.
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) log::error("Cannot make the data folder {}: {}", folder.string(), error.message());
    // A relative folder is resolved now, so a later change of the working directory does not move
    // it.
    const fs::path absolute = fs::absolute(folder, error);
    removeDrafts(absolute);
    assign(&State::writable, absolute);
}

std::filesystem::path fullPath(const std::string& name) {
    // The `/` operator drops its left side when `name` is absolute, which is how such a path comes
    // through unchanged.
    return programFolder() / "assets" / name;
}

std::optional<std::string> readRaw(const std::string& name) {
    const std::filesystem::path path = fullPath(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file gives an empty string, while one that shrank after its size was taken fails
    // here and gives nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<std::string> read(const std::string& name) {
    const auto hook = copyOf(&State::hooks).read;
    return hook ? hook(name) : readRaw(name);
}

std::filesystem::path soundPath(const std::string& name) {
    const auto hook = copyOf(&State::hooks).soundPath;
    return fullPath(hook ? hook(name) : name);
}

bool writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const auto fault = [] {
        const std::lock_guard lock(writes().mutex);
        return writes().fault;
    }();
    if (fault) {
        // A simulated error ends the write before a draft is made, yet counts in the run of
        // failures like a real one.
        if (const int error = fault(path); error != 0) {
            noteWrite(path, error);
            return false;
        }
    }
    // The draft lies in the target's own folder, so the rename stays within one file system and
    // can replace the name in one step.
    std::string temporary = path.string();
    temporary.append(kDraftMark).append(kDraftPattern);
    const int descriptor = ::mkstemp(temporary.data());  // owner-only
    bool written = descriptor >= 0 && writeAll(descriptor, bytes);
    // `errno` is saved at once, because the calls below may overwrite it.
    int error = written ? 0 : errno;
    // Closing can fail too, but an earlier error is the one that gets reported.
    if (descriptor >= 0 && ::close(descriptor) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    // Without a descriptor no draft was made, so there is nothing to remove.
    if (!written && descriptor >= 0) ::unlink(temporary.c_str());
    noteWrite(path, written ? 0 : error);
    return written;
}

void setWriteFault(std::function<int(const std::filesystem::path&)> fault) {
    service<State>();  // which clears the fault when the engine ends
    const std::lock_guard lock(writes().mutex);
    writes().fault = std::move(fault);
}

void setHooks(Hooks hooks) {
    assign(&State::hooks, std::move(hooks));
}

void noteMissing(const std::string& name) {
    State& state = service<State>();
    const std::lock_guard lock(state.mutex);
    if (std::ranges::find(state.missing, name) != state.missing.end()) return;
    state.missing.push_back(name);
    log::warn("Missing asset \"{}\"", name);
}

std::vector<std::string> missing() {
    return copyOf(&State::missing);
}

}  // namespace pelvaro::files
