#include "desktop/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <map>

#include "core/session/Hosts.h"

namespace pelvaro {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end || side < kSmallestSide || side > kLargestSide)
        return std::nullopt;
    return static_cast<float>(side);
}

std::optional<Size> parseSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

std::string checkEndpoint(const std::string& text) {
    return Endpoint::parse(text) ? "" : fmt::format("\"{}\" is not HOST:PORT", text);
}

std::string checkSize(const std::string& text) {
    if (parseSize(text)) return "";
    return fmt::format("\"{}\" is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide);
}

}  // namespace

std::optional<int> CommandLine::parse(const Program& program, int argc, const char* const* argv) {
    CLI::App app(program.description, program.name);
    app.failure_message([&](const CLI::App*, const CLI::Error& error) {
        return fmt::format("{}: {}\n", program.name, error.what());
    });
    app.option_defaults()->take_last();
    app.add_option("--server", server, "The game server")->type_name("HOST:PORT")->check(checkEndpoint);
    app.add_option("--web", web, "The web server")->type_name("HOST:PORT")->check(checkEndpoint);
    app.add_option("--data-dir", dataFolder,
                   fmt::format("Where settings are kept (default: {})", program.defaultDataFolder))
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { size = *parseSize(text); },
           "The window (default: 960x640)")
        ->type_name("WxH")
        ->check(checkSize);
    app.add_flag("--practice", practice, "Offer a practice social-network account and a practice store");
    if (program.drawsInWindow) {
        const std::map<std::string, RendererChoice> renderers{{"auto", RendererChoice::Automatic},
                                                              {"software", RendererChoice::Software},
                                                              {"accelerated", RendererChoice::Accelerated}};
        app.add_option("--renderer", renderer,
                       "What draws the window: auto (the graphics card where there is one), software or "
                       "accelerated (default: auto)")
            ->type_name("auto|software|accelerated")
            ->transform(CLI::CheckedTransformer(renderers, CLI::ignore_case).description(""));
    }
    if (program.takesSeed) app.add_option("--seed", seed, "Seed of all chance (default: 1)")->type_name("N");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    return std::nullopt;
}

}  // namespace pelvaro
