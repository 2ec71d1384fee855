#include "desktop/CommandLine.h"

#include <gmock/gmock.h>

namespace pelvaro {
namespace {

const CommandLine::Program kShell{.name = "pelvaro", .drawsInWindow = true};

TEST(CommandLine, ALaterOptionWins) {
    const char* argv[] = {"pelvaro",    "--data-dir", "a",          "--size",      "1280x720",
                          "--data-dir", "b",          "--renderer", "accelerated", "--renderer=Software"};
    CommandLine line;
    EXPECT_EQ(line.parse(kShell, std::size(argv), argv), std::nullopt);
    EXPECT_EQ(line.size, (Size{1280, 720}));
    EXPECT_EQ(line.dataFolder, "b");
    EXPECT_EQ(line.renderer, RendererChoice::Software);
}

TEST(CommandLine, TheShellChoosesItsRendererUnlessTold) {
    const char* argv[] = {"pelvaro"};
    CommandLine line;
    EXPECT_EQ(line.parse(kShell, std::size(argv), argv), std::nullopt);
    EXPECT_EQ(line.renderer, RendererChoice::Automatic);
}

TEST(CommandLine, ABadOptionGetsOneLineAndAFailingStatus) {
    for (const char* option : {"--size=960", "--size=0x640", "--size=960x640x2", "--server=host",
                               "--web=h:70000", "--seed=1", "--renderer=fast", "--renderer="}) {
        const char* argv[] = {"pelvaro", option};
        testing::internal::CaptureStderr();
        EXPECT_NE(CommandLine().parse(kShell, 2, argv).value_or(0), 0) << option;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("pelvaro: [^\n]+\n"));
    }
}

}  // namespace
}  // namespace pelvaro
