/*
 * Checks what SettingsStore keeps in settings.json over restarts, damaged files, interrupted
 * writes and disks that refuse them. A call of withStore stands for one run of the client: it
 * builds an engine on the test's folder, and the end of that engine saves what is still unsaved.
 * Values set in one call can therefore be read in the next, and between calls the tests damage or
 * inspect the files.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public testing::Test {
protected:
    SettingsStoreTest()
        : folder_(fs::temp_directory_path() / ("pelvaro-store-" + std::to_string(::getpid()))) {
        // A run that crashed may have left a folder under the same process id, and its settings
        // would leak into this one.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~SettingsStoreTest() override { fs::remove_all(folder_); }

    /// An engine on the folder, for as long as `use` runs: what it stored is on disk afterwards.
    template <class F>
    void withStore(F use) {
        // The store belongs to this engine, so `use` must not keep the reference beyond its
        // return.
        Engine engine({.dataFolder = folder_});
        use(SettingsStore::getInstance());
    }
    fs::path file() const { return folder_ / "settings.json"; }
    std::string stored() const { return files::readRaw(file().string()).value_or(""); }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) found.push_back(entry.path().filename());
        return found;
    }

    fs::path folder_;
};

TEST_F(SettingsStoreTest, ValuesOutliveARestartInAFileOnlyTheOwnerMayRead) {
    withStore([](SettingsStore& store) {
        store.setString("name", "Thành");
        // The length is given because the zero byte in the middle would otherwise end the string
        // after one byte.
        store.setString("bytes", std::string("\xff\x00\x01", 3));  // not UTF-8
        store.setInteger("count", -12);
        store.setBool("sound", true);
        EXPECT_TRUE(store.flush());
    });
    const auto permissions = fs::status(file()).permissions();
    // Keeps only the bits of group and others: a mode of 0600 leaves none, while 0640 would leave
    // 0040 and fail.
    EXPECT_EQ(permissions & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    withStore([](SettingsStore& store) {
        EXPECT_EQ(store.getString("name"), "Thành");
        EXPECT_EQ(store.getString("bytes"), std::string("\xff\x00\x01", 3));
        EXPECT_EQ(store.getInteger("count"), -12);
        EXPECT_TRUE(store.getBool("sound"));
        EXPECT_EQ(store.getInteger("missing", 5), 5);
    });
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename(), "settings.json") << "a flush leaves no temporary file behind";
}

TEST_F(SettingsStoreTest, ADamagedOrUnreadableFileIsSetAsideAndTheClientStartsWithDefaults) {
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file()) << "{\"name\": \"Th"; },  // cut short by a crash
        [&] { std::ofstream(file()) << "[1, 2]"; },
        // Cannot be read, as one that another user owns.
        [&] {
            // A folder in the file's place cannot be read as a file even by root, whom permissions
            // would not stop.
            fs::create_directory(file());
            std::ofstream(file() / "kept") << "x";
        },
    };
    for (const auto& damage : damages) {
        // Clears what the round before set aside, so that the check below speaks for this round's
        // damage.
        fs::remove_all(folder_ / "settings.json.corrupt");
        damage();
        withStore([](SettingsStore& store) {
            EXPECT_FALSE(store.contains("name"));
            store.setString("name", "Lan");
            EXPECT_TRUE(store.flush());
        });
        EXPECT_TRUE(fs::exists(folder_ / "settings.json.corrupt"));
        withStore([](SettingsStore& store) { EXPECT_EQ(store.getString("name"), "Lan"); });
        // The next round needs the name free: create_directory fails where a file already has it.
        fs::remove(file());
    }
}

TEST_F(SettingsStoreTest, AWriteThatTheEndOfTheProcessCutShortLeavesTheEarlierFile) {
    withStore([](SettingsStore& store) { store.setString("name", "Thành"); });
    // What a kill between writing the new file and putting it in place leaves.
    std::ofstream(folder_ / "settings.json.draft-Ab12Cd") << "{\"name\": \"La";
    withStore([](SettingsStore& store) { EXPECT_EQ(store.getString("name"), "Thành"); });
    // The abandoned draft is gone as well, so such leftovers do not gather in the folder.
    EXPECT_THAT(names(), testing::ElementsAre("settings.json"));
}

TEST_F(SettingsStoreTest, ADiskThatRefusesFilesKeepsTheEarlierOneAndIsLoggedOnce) {
    // A full disk and one mounted read-only.
    for (const int error : {ENOSPC, EROFS}) {
        withStore([](SettingsStore& store) { store.setString("name", "Thành"); });
        const std::string before = stored();
        // Starts before the engine and ends after it, so messages from its shutdown are counted
        // too.
        testing::internal::CaptureStderr();
        withStore([&](SettingsStore& store) {
            files::setWriteFault([error](const fs::path&) { return error; });
            // Three refused flushes in a row, which together may log a single error.
            for (const char* name : {"Lan", "Minh", "Hoa"}) {
                store.setString("name", name);
                EXPECT_FALSE(store.flush());
            }
            // Memory holds the newest value while the file still holds the one from before the
            // fault.
            EXPECT_EQ(store.getString("name"), "Hoa");
            EXPECT_EQ(stored(), before);
            files::setWriteFault({});
            // Nothing was set since the last refusal, so this writes "Hoa" only because a failed
            // flush leaves its changes pending.
            EXPECT_TRUE(store.flush());
        });
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string line =
            "error: Cannot write " + file().string() + ": " + std::generic_category().message(error);
        EXPECT_THAT(log, testing::HasSubstr(line));
        // Equal first and last positions mean one mention at most; the check above made sure of at
        // least one.
        EXPECT_EQ(log.find("Cannot write"), log.rfind("Cannot write")) << log;
        EXPECT_THAT(log, testing::HasSubstr("saved again"));
        withStore([](SettingsStore& store) { EXPECT_EQ(store.getString("name"), "Hoa"); });
        EXPECT_THAT(names(), testing::ElementsAre("settings.json"));
    }
}

}  // namespace
}  // namespace pelvaro
