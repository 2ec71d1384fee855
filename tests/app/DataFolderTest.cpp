/*
 * Checks that a client gets its saved data back from a data folder that was damaged or could not
 * be written. The tests log in once to fill the folder, stop, disturb the files or their writing,
 * and start again to compare what is restored. The account list is kept both in `accounts.txt` and
 * in the store, `settings.json`, so spoiling one shows whether the other makes up for it.
 */
#include <cerrno>
#include <fstream>

#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/Files.h"
#include "tests/support/ClientTest.h"

namespace pelvaro {
namespace {

namespace fs = std::filesystem;

class DataFolder : public ClientTest {
protected:
    static SessionManager& session() { return SessionManager::getInstance(); }
    bool arrivesAtMain() {
        return waitUntil([&] { return scene() && scene()->getTag() == static_cast<int>(SceneTag::Main); });
    }
    fs::path file(const std::string& name) { return options().dataFolder / name; }
    static void write(const fs::path& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    /// Logged in once, with a store receipt that the server has not answered yet when `paid`.
    void playedBefore(bool paid = true) {
        // Must come before the receipt is sent, or an answer could settle it before the client
        // stops.
        if (paid) peer().silence(Request::VerifyTransactionReceipt);
        logIn();
        if (paid) session().verifyTransactionReceipe("signature", "purchase", "app");
        stop();
    }
    void expectNothingLost(bool receiptKept = true) {
        EXPECT_TRUE(arrivesAtMain());
        EXPECT_EQ(session().getPlayer().name, kName);
        // Guards the `front()` calls below, which are undefined on an empty list. A failure leaves
        // only this helper, and the calling test goes on.
        ASSERT_FALSE(session().savedAccounts.empty());
        EXPECT_EQ(session().savedAccounts.front().name, kName);
        EXPECT_EQ(session().savedAccounts.front().password, kPassword);
        if (receiptKept) {
            EXPECT_THAT(session().getPendingReceipt(),
                        testing::Optional(testing::FieldsAre("signature", "purchase")));
        }
    }
};

TEST_F(DataFolder, AFolderThatTakesNoFilesIsPlayedInWithOneLogLineAndLosesNothing) {
    for (const int error : {ENOSPC, EROFS}) {
        playedBefore(false);
        prepare();
        files::setWriteFault([error](const fs::path&) { return error; });
        testing::internal::CaptureStderr();
        start();
        EXPECT_TRUE(arrivesAtMain());
        tapImage("icon_game_tlmn.png");
        EXPECT_TRUE(waitForText("PHÒNG 1"));
        back();
        stop();
        const std::string log = testing::internal::GetCapturedStderr();
        const auto first = log.find("error: Cannot write");
        // Needed for the next check: with no such line at all, both searches would return `npos`
        // and compare equal.
        EXPECT_NE(first, std::string::npos) << log;
        // The first and last occurrence are the same, so the message was logged exactly once
        // although several writes may fail.
        EXPECT_EQ(log.find("Cannot write"), log.rfind("Cannot write")) << log;
        EXPECT_THAT(log, testing::HasSubstr(std::generic_category().message(error)));

        start();
        expectNothingLost(false);
        stop();
    }
}

TEST_F(DataFolder, AnAccountThatOnlyTheStoreCouldTakeIsNotHiddenByTheOlderCopy) {
    playedBefore(false);
    prepare();
    // Only the separate list fails, with 0 meaning no error. The store still takes writes and so
    // becomes the newer of the two.
    files::setWriteFault([](const fs::path& path) { return path.filename() == "accounts.txt" ? ENOSPC : 0; });
    start();
    ASSERT_TRUE(arrivesAtMain());
    wait(61);
    session().addAccountToList("tai_khoan_moi", "abc123");
    stop();

    start();
    ASSERT_TRUE(arrivesAtMain());
    std::vector<std::string> saved;
    for (const AccountInfo& account : session().savedAccounts)
        saved.push_back(account.name + "/" + account.password);
    // The second account was added while `accounts.txt` could not be written, so a start that
    // preferred that file would show the first one alone. The match also fails on duplicates or a
    // changed order.
    EXPECT_THAT(saved, testing::ElementsAre(std::string(kName) + "/" + kPassword, "tai_khoan_moi/abc123"));
}

TEST_F(DataFolder, ADamagedOrUnfinishedFileCostsNoSavedAccount) {
    struct Damage {
        const char* what;
        std::function<void()> cause;
        /// The receipt is in the store alone, which is set aside when it cannot be read.
        bool keepsReceipt = true;
    };
    const Damage damages[] = {
        {"a damaged copy of the account list", [&] { write(file("accounts.txt"), "\xff\xfe garbage"); }},
        {"a damaged store", [&] { write(file("settings.json"), "{\"accountlist\": \"nguo"); }, false},
        {"writes cut short by the end of the process",
         [&] {
             // Both drafts lie beside intact files, so nothing may be taken from them and the
             // receipt must survive.
             write(file("settings.json.draft-a1B2c3"), "{\"accountlist\": \"");
             write(file("accounts.txt.draft-Z9y8X7"), "");
         }},
    };
    for (const auto& damage : damages) {
        // Names the damage in any failure message, since all cases share the same checks.
        SCOPED_TRACE(damage.what);
        playedBefore();
        damage.cause();
        start();
        expectNothingLost(damage.keepsReceipt);
        // Starting must also clear away leftover drafts, not merely ignore them.
        for (const auto& entry : fs::directory_iterator(options().dataFolder))
            EXPECT_EQ(entry.path().string().find(".draft-"), std::string::npos) << entry.path();
        stop();
    }
}

}  // namespace
}  // namespace pelvaro
