/*
 * Writes messages to stderr through one logger, made at the first message and kept until the
 * process ends.
 */
#include "engine/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>

namespace pelvaro::log {
namespace {

spdlog::logger& logger() {
    // Never destroyed: services still write while the process ends.
    static spdlog::logger& instance = *[] {
        auto made =
            std::make_unique<spdlog::logger>("pelvaro", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        const char* level = std::getenv("PELVARO_LOG");
        // Without the variable, debug messages are dropped; a name that spdlog does not know turns
        // logging off.
        made->set_level(level ? spdlog::level::from_str(level) : spdlog::level::info);
        made->set_pattern("%T.%e %l: %v");
        return made.release();
    }();
    return instance;
}

}  // namespace

void write(Level level, std::string_view message) {
    // Indexed by the value of `Level`, so the order must match its enumerators: 2 gives `warn`.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                     spdlog::level::warn, spdlog::level::err};
    logger().log(kLevels[static_cast<int>(level)], message);
}

}  // namespace pelvaro::log
