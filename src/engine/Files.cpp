#include "engine/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/Log.h"
#include "engine/Service.h"

namespace pelvaro::files {
namespace {

struct State {
    std::mutex mutex;
    std::filesystem::path writable;
    Hooks hooks;
    std::vector<std::string> missing;
};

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
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return ::fsync(descriptor) == 0;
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
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) log::error("Cannot make the data folder {}: {}", folder.string(), error.message());
    assign(&State::writable, fs::absolute(folder, error));
}

std::filesystem::path fullPath(const std::string& name) {
    return programFolder() / "assets" / name;
}

std::optional<std::string> readRaw(const std::string& name) {
    const std::filesystem::path path = fullPath(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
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
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());  // owner-only
    bool written = descriptor >= 0 && writeAll(descriptor, bytes);
    if (descriptor >= 0) written = ::close(descriptor) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    log::error("Cannot write {}: {}", path.string(), std::generic_category().message(errno));
    if (descriptor >= 0) ::unlink(temporary.c_str());
    return false;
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
