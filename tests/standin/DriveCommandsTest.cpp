/*
 * Runs a script of commands through runDriveCommands against the login form and checks the JSON
 * answer to each line by its place in the output.
 */
#include "tests/support/DriveCommands.h"

#include <sstream>

#include "tests/support/ClientTest.h"

namespace pelvaro {
namespace {

using namespace testing;
using DriveCommands = ClientTest;

TEST_F(DriveCommands, AnswersEachLineAndStopsAtQuit) {
    startAtLoginForm();
    // Once both fields of the form are filled, a tap beside them leaves the keyboard with neither.
    std::istringstream in(
        "tap-text Tên đăng nhập\ntype Xin chào\ntap-text Mật khẩu\ntype x\ntap 5 600\ntype y\nlook\ntap "
        "1\nwait -1\ntap-image none.png\nfly\ncalls\nquit\nlook\n");
    std::stringstream out;
    runDriveCommands(*this, in, out);

    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    const auto ok = Eq(R"({"ok":true})");
    const auto refused = StartsWith(R"({"ok":false,"error":)");
    const auto look = AllOf(HasSubstr(R"("screen":"LoginScreen")"),
                            HasSubstr(R"({"text":"Xin chào","box":[)"), EndsWith(R"("missing":[]})"));
    // Fourteen commands give thirteen answers, as the look after quit gets none. The first refusal
    // is for typing y with no field focused; the four after look are for tap 1, wait -1, tap-image
    // none.png and fly.
    EXPECT_THAT(lines, ElementsAre(ok, ok, ok, ok, ok, refused, look, refused, refused, refused, refused,
                                   HasSubstr(R"({"method":"getClientId","args":[]})"), ok));
}

}  // namespace
}  // namespace pelvaro
