#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The shipped assets and the player's data folder.
namespace pelvaro::files {

/// The folder of the running program, which holds "assets" and "fonts".
std::filesystem::path programFolder();
/// The data folder. It exists, unless it could not be made.
std::filesystem::path writablePath();
void setWritablePath(const std::filesystem::path& folder);

/// A name in the assets folder, or an absolute path as it is.
std::filesystem::path fullPath(const std::string& name);
/// The bytes of that file, as stored.
std::optional<std::string> readRaw(const std::string& name);
/// The bytes of an asset, through the `read` hook.
std::optional<std::string> read(const std::string& name);
/// The file to play for a sound, through the `soundPath` hook.
std::filesystem::path soundPath(const std::string& name);
/// Replaces the file all at once or not at all, readable by its owner only. Any thread may call it. The
/// first of a run of failures is logged as an error, the rest only as debug lines.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);
/// Stands for a disk that refuses files (full, read-only): gives the error number that writing this file
/// meets, 0 for none. An empty function removes it.
void setWriteFault(std::function<int(const std::filesystem::path&)> fault);

/// Lets a packed-asset layer stand between the names that screens use and the files.
struct Hooks {
    std::function<std::optional<std::string>(const std::string& name)> read;
    /// Gives a name or an absolute path.
    std::function<std::string(const std::string& name)> soundPath;
};
void setHooks(Hooks hooks);

void noteMissing(const std::string& name);
/// The assets that were asked for and not found so far.
std::vector<std::string> missing();

}  // namespace pelvaro::files
