/*
 * Defines the program's options and fills the fields of CommandLine from the arguments. Each
 * option with a restricted form has a check function, which returns an empty text to accept a
 * value or the complaint to show, and a parse function that does the conversion. When parsing
 * fails, the library asks describe() for the message, and parse() hands back the exit code.
 */
#include "desktop/CommandLine.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/session/Hosts.h"

namespace pelvaro {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The whole text must be used up, so "960px" is refused. An empty or overflowing text leaves
    // the side at 0, which the lower limit then refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kSmallestSide || side > kLargestSide)
        return std::nullopt;
    return static_cast<float>(side);
}

std::optional<Size> parseSize(std::string_view text) {
    // Splits at the first small x. In "960x640x2" the height becomes "640x2", which parseSide()
    // refuses.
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

// A name added here also has to go into the texts of checkRenderer() and the --renderer option,
// which spell the choices out.
constexpr std::pair<std::string_view, RendererChoice> kRenderers[] = {
    {"auto", RendererChoice::Automatic},
    {"software", RendererChoice::Software},
    {"accelerated", RendererChoice::Accelerated}};

std::optional<RendererChoice> parseRenderer(std::string text) {
    // Works on its own copy of the text, so "Software" is accepted too. The unsigned parameter
    // matters because tolower() is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto* found =
        std::ranges::find(kRenderers, text, &std::pair<std::string_view, RendererChoice>::first);
    return found == std::end(kRenderers) ? std::nullopt : std::optional(found->second);
}

std::string checkRenderer(const std::string& text) {
    if (parseRenderer(text)) return "";
    return fmt::format("\"{}\" is none of auto, software and accelerated", text);
}

/// One line in words for the mistake, and where to read what the program takes.
std::string describe(const std::string& program, const CLI::App& app, const CLI::Error& error) {
    const std::string help = fmt::format("{} --help lists the options", program);
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        // Among the leftover words the first that looks like an option is blamed, as a plain word
        // may just be its value.
        const std::vector<std::string> extras = app.remaining();
        const auto option =
            std::ranges::find_if(extras, [](const std::string& word) { return word.starts_with('-'); });
        // Cuts off an attached value, so "--sise=3" is reported as "--sise".
        if (option != extras.end())
            return fmt::format("{}: unknown option {}; {}\n", program, option->substr(0, option->find('=')),
                               help);
        if (!extras.empty()) return fmt::format("{}: unexpected \"{}\"; {}\n", program, extras.front(), help);
    }
    // The parser says "OPTION: 1 required TYPE missing".
    constexpr std::string_view kRequired = " required ";
    constexpr std::string_view kMissing = " missing";
    const std::string_view what = error.what();
    // Looks for a colon with a space after it, so the one in HOST:PORT is not taken for the
    // separator.
    const auto colon = what.find(": ");
    const auto required = what.find(kRequired);
    // Rewrites the message only when each part of the expected wording is found; otherwise the
    // parser's own words are used below.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) && colon != what.npos && required != what.npos &&
        what.ends_with(kMissing)) {
        // From "--server: 1 required HOST:PORT missing" this leaves "HOST:PORT", and the result
        // reads "--server needs a value, HOST:PORT".
        std::string_view type = what.substr(required + kRequired.size());
        type.remove_suffix(kMissing.size());
        return fmt::format("{}: {} needs a value, {}; {}\n", program, what.substr(0, colon), type, help);
    }
    return fmt::format("{}: {}; {}\n", program, error.what(), help);
}

}  // namespace

// Returns nothing when the program should go on, or the exit code with which it should stop.
// Fields whose options are not given keep their values.
std::optional<int> CommandLine::parse(const Program& program, int argc, const char* const* argv) {
    CLI::App app(program.description, program.name);
    app.failure_message([&](const CLI::App* parsed, const CLI::Error& error) {
        return describe(program.name, *parsed, error);
    });
    // Has to precede the options, which copy these defaults when they are added. Of a repeated
    // option the last value then counts.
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
    // Without a window the option is not registered, so giving it is reported as an unknown
    // option. The same holds for --seed below.
    if (program.drawsInWindow) {
        app.add_option_function<std::string>(
               "--renderer", [this](const std::string& text) { renderer = *parseRenderer(text); },
               "What draws the window: auto (the graphics card where there is one), software or "
               "accelerated (default: auto)")
            ->type_name("auto|software|accelerated")
            ->check(checkRenderer);
    }
    if (program.takesSeed) app.add_option("--seed", seed, "Seed of all chance (default: 1)")->type_name("N");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well, since the library throws it as a ParseError;
        // exit() prints the help and returns 0 for it, and a nonzero code for mistakes.
        return app.exit(error);
    }
    return std::nullopt;
}

}  // namespace pelvaro
