#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Renderers.h"

namespace pelvaro {

/// The options of the programs that run the client.
struct CommandLine {
    /// What tells one such program from another.
    struct Program {
        std::string name;
        std::string description;
        std::string defaultDataFolder;
        bool takesSeed = false;
        /// Whether it opens a window.
        bool drawsInWindow = false;
    };

    /// "HOST:PORT", or empty.
    std::string server;
    std::string web;
    std::filesystem::path dataFolder;
    Size size{960, 640};
    bool practice = false;
    RendererChoice renderer = RendererChoice::Automatic;
    std::uint32_t seed = 1;

    /// A status when the program is to end with it: after the help, or after a line about a bad option.
    std::optional<int> parse(const Program& program, int argc, const char* const* argv);
};

}  // namespace pelvaro
