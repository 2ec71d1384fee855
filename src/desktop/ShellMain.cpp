/*
 * Runs the desktop client: it reads the options, builds the engine, the key vault, the application
 * and the bridge's answers in that order, and then hands control to the engine's window loop. The
 * loop's result becomes the exit status.
 */
#include <cstdlib>

#include "app/AppDelegate.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopServices.h"
#include "desktop/SecretServiceVault.h"

namespace {

std::filesystem::path userDataFolder() {
    // The base directory rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    // With HOME set to "/home/a" this gives "/home/a/.local/share"; without HOME it is relative to
    // the current folder.
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pelvaro;
    // Set before parsing, so that the same folder also serves as the program's stated default.
    CommandLine options{.dataFolder = userDataFolder() / "pelvaro"};
    const CommandLine::Program program{.name = "pelvaro",
                                       .description = "The Pelvaro card-game portal.",
                                       .defaultDataFolder = options.dataFolder,
                                       .drawsInWindow = true};
    if (const auto status = options.parse(program, argc, argv)) return *status;

    Engine engine({options.size, options.dataFolder, options.renderer});
    credentials::keepKeyIn(std::make_shared<SecretServiceVault>());
    AppDelegate application({Endpoint::parse(options.server), Endpoint::parse(options.web)});
    const DesktopServices services({.practice = options.practice});
    return engine.runInWindow(application, AppDelegate::kTitle) ? EXIT_SUCCESS : EXIT_FAILURE;
}
