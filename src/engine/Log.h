/*
 * Formats a message with fmt and passes the finished text to `write` with its level; the four
 * templates differ in nothing but that level. The compiler checks each format string against its
 * arguments.
 */
#pragma once

#include <fmt/format.h>

#include <string_view>

/// Diagnostics, written to standard error from any thread. PELVARO_LOG=debug|info|warn|error|off chooses
/// how much.
namespace pelvaro::log {

enum class Level { Debug, Info, Warning, Error };
void write(Level level, std::string_view message);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    // The text is built before `write` sees the level, so costly arguments cost the same at any
    // setting.
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pelvaro::log
