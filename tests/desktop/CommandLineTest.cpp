/*
 * Checks how command line options are parsed and how mistakes are reported. parse() fills the
 * CommandLine and returns nothing when the program should go on, or an exit status when it should
 * stop: 0 after the help, another value after an error. Tests that look at printed text capture
 * the stream just before the call and must fetch it afterwards, which also ends the capture.
 */
#include "desktop/CommandLine.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>
#include <regex>
#include <set>

namespace pelvaro {
namespace {

// The name also opens each error message, as in "pelvaro: ...".
const CommandLine::Program kShell{.name = "pelvaro", .drawsInWindow = true};

TEST(CommandLine, ALaterOptionWins) {
    // Both spellings are mixed on purpose, `--renderer accelerated` and `--renderer=Software`; the
    // latter also shows that the case of the value does not matter.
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
        // value_or(0) makes "go on" fail the check just as status 0 does.
        EXPECT_NE(CommandLine().parse(kShell, 2, argv).value_or(0), 0) << option;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("pelvaro: [^\n]+\n"));
    }
}

TEST(CommandLine, AMistakeIsAnsweredInWordsThatPointToTheHelp) {
    // An unknown option is reported before a stray word, even when the word comes first, and
    // without the value attached to it.
    const std::pair<std::vector<const char*>, std::string> cases[] = {
        {{"--renderer", "bogus"}, "--renderer: \"bogus\" is none of auto, software and accelerated"},
        {{"red", "--colour"}, "unknown option --colour"},
        {{"--colour=red"}, "unknown option --colour"},
        {{"stray"}, "unexpected \"stray\""},
        {{"--size"}, "--size needs a value, WxH"},
    };
    for (const auto& [options, words] : cases) {
        std::vector<const char*> argv{"pelvaro"};
        argv.insert(argv.end(), options.begin(), options.end());
        testing::internal::CaptureStderr();
        EXPECT_NE(CommandLine().parse(kShell, static_cast<int>(argv.size()), argv.data()).value_or(0), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "pelvaro: " + words + "; pelvaro --help lists the options\n");
    }
}

TEST(CommandLine, TheRunScriptsHelpNamesEveryOptionItPassesOnToTheShell) {
    const char* argv[] = {"pelvaro", "--help"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(CommandLine().parse(kShell, 2, argv), 0);
    const std::string shell = testing::internal::GetCapturedStdout();

    // The unique_ptr closes the pipe on every way out, including the return hidden in ASSERT_TRUE.
    const std::unique_ptr<FILE, decltype(&pclose)> run(popen(PELVARO_SOURCE_DIR "/scripts/run --help", "r"),
                                                       pclose);
    ASSERT_TRUE(run);
    std::string help;
    // c is an int so that EOF stays distinct from a byte 0xFF.
    for (int c = 0; (c = std::fgetc(run.get())) != EOF;) help += static_cast<char>(c);

    const std::regex option("--[a-z-]+");
    std::set<std::string> options;
    for (auto word = std::sregex_iterator(shell.begin(), shell.end(), option); word != std::sregex_iterator();
         ++word)
        options.insert(word->str());
    // Guards the loop below, which would pass without checking anything if the pattern found no
    // option.
    EXPECT_TRUE(options.contains("--renderer"));
    // The added space keeps a longer option with the same beginning from passing for this one.
    for (const std::string& name : options) EXPECT_THAT(help, testing::HasSubstr(name + " ")) << name;
}

}  // namespace
}  // namespace pelvaro
