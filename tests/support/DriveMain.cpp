/*
 * Sets up a client from the command line and hands standard input and output to the command loop.
 * The options have to be in place before start, which makes the engine from them. When the loop
 * returns, the driver's destructor stops the client and removes the temporary folders.
 */
#include <iostream>

#include "desktop/CommandLine.h"
#include "tests/support/DriveCommands.h"
#include "tests/support/Driver.h"

namespace {

constexpr auto kDescription =
    R"(Runs the client without a display, on a clock that moves only when told. Without --server it starts a
stand-in of its own. It reads one command a line and answers each with one line of JSON:
  wait SECONDS                             run that many seconds of frames
  tap X Y, press X Y, release X Y          touch, in window pixels from the top left
  drag X1 Y1 X2 Y2
  tap-text TEXT, tap-image NAME            tap the frontmost node with that text or picture
  type TEXT, back                          type into the focused edit box; the back key
  look                                     the screen's name, what is on it, and missing assets
  shot FILE                                save the frame as a PNG
  calls                                    the platform calls and sounds since the last time
  quit)";

}  // namespace

int main(int argc, char** argv) {
    using namespace pelvaro;
    CommandLine line;
    // A status means that the program is to end now with that exit code; without one the run goes
    // on.
    if (const auto status =
            line.parse({"pelvaro-drive", kDescription, "a temporary folder", true}, argc, argv))
        return *status;

    Driver driver;
    // Without a server the practice account is offered even if the command line did not ask for
    // it.
    driver.options() = {.server = line.server,
                        .web = line.web,
                        .dataFolder = line.dataFolder,
                        .size = line.size,
                        .seed = line.seed,
                        .practice = line.practice || line.server.empty()};
    driver.start();
    runDriveCommands(driver, std::cin, std::cout);
}
