#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/SettingsStore.h"

namespace pelvaro {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public testing::Test {
protected:
    SettingsStoreTest()
        : folder_(fs::temp_directory_path() / ("pelvaro-store-" + std::to_string(::getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~SettingsStoreTest() override { fs::remove_all(folder_); }

    /// An engine on the folder, for as long as `use` runs: what it stored is on disk afterwards.
    template <class F>
    void withStore(F use) {
        Engine engine({.dataFolder = folder_});
        use(SettingsStore::getInstance());
    }
    fs::path file() const { return folder_ / "settings.json"; }

    fs::path folder_;
};

TEST_F(SettingsStoreTest, ValuesOutliveARestartInAFileOnlyTheOwnerMayRead) {
    withStore([](SettingsStore& store) {
        store.setString("name", "Thành");
        store.setString("bytes", std::string("\xff\x00\x01", 3));  // not UTF-8
        store.setInteger("count", -12);
        store.setBool("sound", true);
        EXPECT_TRUE(store.flush());
    });
    const auto permissions = fs::status(file()).permissions();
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

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndTheClientStartsWithDefaults) {
    std::ofstream(file()) << "{\"name\": \"Th";  // cut short by a crash
    withStore([](SettingsStore& store) {
        EXPECT_FALSE(store.contains("name"));
        store.setString("name", "Lan");
    });
    EXPECT_TRUE(fs::exists(folder_ / "settings.json.corrupt"));
    withStore([](SettingsStore& store) { EXPECT_EQ(store.getString("name"), "Lan"); });
}

}  // namespace
}  // namespace pelvaro
