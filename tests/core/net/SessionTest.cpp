/*
 * Exercises the session singleton on a real engine with a data folder of its own, from saved
 * accounts and their sealing key to app offers, pictures, invitations and receipts. Restarting the
 * engine in the middle of a test shows what survives on disk or in a keyring rather than in the
 * running client. Device calls, the clock, the keyring and disk faults are under the test's
 * control where it needs them.
 */
#include "NetFixture.h"
#include "core/session/AppInfo.h"
#include "core/session/Credentials.h"
#include "engine/Base64.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/JavaBridge.h"
#include "engine/Node.h"
#include "engine/SettingsStore.h"
#include "engine/Texture.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Session : public NetFixture {
protected:
    static std::vector<std::string> accounts() {
        std::vector<std::string> lines;
        for (const auto& account : session().savedAccounts)
            lines.push_back(account.name + "/" + account.password);
        return lines;
    }

    // Reads the raw bytes of the files directly in the data folder, so a secret is found whichever
    // of them it ended up in; subfolders are not entered.
    void expectInNoFile(const std::string& secret) {
        for (const auto& file : std::filesystem::directory_iterator(folder_))
            EXPECT_THAT(files::readRaw(file.path()).value_or(""), Not(HasSubstr(secret))) << file;
    }
};

// updateAccountInList changes the front account and leaves alone whatever is passed empty, so on
// the empty list the first call does nothing. New names go to the end, while adding b again moves
// it to the front, where it then gets the password 3. Renaming b to c makes two accounts of that
// name, and loading keeps the one nearer the front, hence c/3 and no c/1.
TEST_F(Session, SavedAccountsKeepTheLatestLoginInFront) {
    session().updateAccountInList("nobody", "x");
    for (const char* name : {"a", "b", "c"}) session().addAccountToList(name, "1");
    session().addAccountToList("b", "2");
    EXPECT_THAT(accounts(), ElementsAre("b/2", "a/1", "c/1"));
    session().updateAccountInList("", "3");
    EXPECT_THAT(accounts(), ElementsAre("b/3", "a/1", "c/1"));
    session().updateAccountInList("c", "");
    session().loadAccountList();
    EXPECT_THAT(accounts(), ElementsAre("c/3", "a/1"));
}

TEST_F(Session, SavedAccountsOutlastARestartWithNoPasswordInTheClear) {
    // An entry in the clear, as name, password and time, is still accepted; broken has too few
    // fields and is dropped.
    SettingsStore::getInstance().setString("accountlist", "old,hunter22,17,;broken,x;");
    session().loadAccountList();
    // Both texts contain the list's own separators, and the name also something that looks like an
    // escape, so they come back whole only if saving and loading treat them alike.
    session().addAccountToList("a,b;%2C", "pass,word;");
    restart();
    session().loadAccountList();
    EXPECT_THAT(accounts(), ElementsAre("old/hunter22", "a,b;%2C/pass,word;"));
    EXPECT_EQ(session().savedAccounts.front().time, 17);
    expectInNoFile("hunter22");
    expectInNoFile("pass,word;");

    using std::filesystem::perms;
    EXPECT_EQ(status(folder_ / "credentials.key").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Session, ASealedSecretOpensOnlyUnalteredAndUnderItsOwnKey) {
    const std::string sealed = credentials::seal("secret");
    EXPECT_EQ(credentials::unseal(sealed), "secret");
    // Sealing the same text twice gives different results, so sealed values cannot be compared to
    // find equal secrets.
    EXPECT_NE(credentials::seal("secret"), sealed);
    for (const std::string& altered : {sealed + "00", sealed.substr(0, 12), sealed + "zz"})
        EXPECT_EQ(credentials::unseal(altered), "");

    // With its file gone the earlier key is lost, so the restarted client gets an empty string for
    // the value.
    std::filesystem::remove(folder_ / "credentials.key");
    restart();
    EXPECT_EQ(credentials::unseal(sealed), "");
}

/// A keyring in memory, which a test can make unreachable or unwilling.
class FakeVault : public credentials::KeyVault {
public:
    // No value means the keyring cannot be reached; an empty string means it was reached and holds
    // nothing for this folder. The two must stay apart, since an unreachable keyring may still
    // hold a key.
    std::optional<std::string> load(const std::string& folder) override {
        if (!reachable) return std::nullopt;
        const auto found = held.find(folder);
        return found == held.end() ? std::string() : found->second;
    }
    bool store(const std::string& folder, const std::string& keys) override {
        if (!reachable || !willing) return false;
        held[folder] = keys;
        return true;
    }

    std::map<std::string, std::string> held;
    bool reachable = true;
    bool willing = true;
};

TEST_F(Session, TheKeyMovesIntoAKeyringAndBackWithEverySavedAccount) {
    const auto vault = std::make_shared<FakeVault>();
    const auto keyFile = folder_ / "credentials.key";
    // Starts a new client under the given conditions. The vault outlives the runs and keeps its
    // keys, but is handed over again after each restart, and before the accounts are loaded,
    // because opening their passwords takes the key.
    const auto runWith = [&](bool reachable, bool willing) {
        restart();
        vault->reachable = reachable;
        vault->willing = willing;
        credentials::keepKeyIn(vault);
        session().loadAccountList();
    };
    session().addAccountToList("an", "mot");

    // A keyring that is there but will not take the key, or cannot be reached, leaves it where it is.
    runWith(true, false);
    EXPECT_THAT(accounts(), ElementsAre("an/mot"));
    EXPECT_TRUE(exists(keyFile));
    runWith(false, true);
    EXPECT_THAT(accounts(), ElementsAre("an/mot"));
    EXPECT_TRUE(exists(keyFile));

    // One that takes it holds it from then on, and the file is gone.
    runWith(true, true);
    EXPECT_THAT(accounts(), ElementsAre("an/mot"));
    EXPECT_FALSE(exists(keyFile));
    EXPECT_EQ(vault->held.size(), 1u);
    session().addAccountToList("binh", "hai");
    runWith(true, true);
    EXPECT_THAT(accounts(), ElementsAre("an/mot", "binh/hai"));
    EXPECT_FALSE(exists(keyFile));

    // A run without the keyring cannot open those, but keeps them as they are, and makes a key of its own in
    // the data folder for what it saves; once the keyring is back it holds both, and every account opens.
    runWith(false, true);
    // The names can be read without the key; only the passwords come back empty.
    EXPECT_THAT(accounts(), ElementsAre("an/", "binh/"));
    session().addAccountToList("chi", "ba");
    EXPECT_TRUE(exists(keyFile));
    runWith(true, true);
    EXPECT_THAT(accounts(), ElementsAre("an/mot", "binh/hai", "chi/ba"));
    EXPECT_FALSE(exists(keyFile));
    expectInNoFile("mot");
}

TEST_F(Session, AFreshSessionIsAtNoTableAndHoldsNoLock) {
    session().tableId = 1;
    session().getPlayer().setPassword("pw");
    session().lockNetworkThread();
    // Kept alive to the end of the test, so the session must count as unlocked although this hold
    // has not ended.
    const auto hold = session().holdNetwork();
    session().initSessionState();
    EXPECT_FALSE(session().reconnectSession());
    EXPECT_FALSE(session().isNetworkLocked());
    EXPECT_EQ(session().getPlayer().getPassword(), "");
}

TEST_F(Session, LeaderBoardsFollowTheGamesOnOffer) {
    session().setLeaderBoardItems(std::array{GameId::NewMaubinh, GameId::Shop, GameId::Phom});
    std::vector<int> boards;
    for (int i = 0; i < session().getLeaderBoardItemCount(); ++i)
        boards.push_back(session().getLeaderBoardItemRealIndex(i));
    // A position counts only the boards on show: position 3 stands for real index 15, and position
    // 4, one past the end, gives None.
    EXPECT_THAT(boards, ElementsAre(0, 1, 2, 15));
    EXPECT_EQ(session().getLeaderBoardItemLabelAtIndex(3), "Cao thủ Mậu binh (mới)");
    EXPECT_EQ(session().getLeaderBoardItemAtIndex(4), GameId::None);
}

TEST_F(Session, OnlyAppsWorthInstallingAreOffered) {
    JavaBridge::getInstance().overrideMethod("isInstalled", [](const JavaArgs& args) -> JavaValue {
        return std::get<std::string>(args.at(0)).starts_with("owned") ? 1 : 0;
    });
    logIn();
    // short lacks a field, the third entry has no id, and off has 0 in its third field, so all
    // three are dropped. plain has 0 in its fourth field and gets no reward in spite of its 500.
    // owned is installed already and drops out, but owned.paying stays on offer and is reported to
    // the server, which is why the test logs in first.
    session().onLoadAppInvites({.status = 200,
                                .body = "package:plain;Plain;1;0;500;link;logo;about\n"
                                        "package:short;Short;1;1;500;link;logo\n"
                                        "package:;No id;1;1;500;link;logo;about\n"
                                        "package:off;Off;0;1;500;link;logo;about\n"
                                        "package:owned;Owned;1;0;500;link;logo;about\n"
                                        "package:owned.paying;Paying;1;1;500;link;logo;about;1\n"});
    EXPECT_THAT(session().appInvites, ElementsAre("plain", "owned.paying"));
    EXPECT_EQ(AppInfo::getAppInfo("plain")->reward, 0);
    EXPECT_EQ(AppInfo::getAppInfo("owned.paying")->reward, 500);
    EXPECT_EQ(server_.readPacket(), packetBytes(-38, "'owned.paying'"));

    // Cleared so that the failed answer has to set it again; that answer also leaves the earlier
    // offers in place.
    session().appInvitesLoaded = false;
    session().onLoadAppInvites({.status = 404});
    EXPECT_TRUE(session().appInvitesLoaded);
    EXPECT_EQ(session().appInvites.size(), 2u);
}

TEST_F(Session, ADownloadCountsAsAPictureOnlyIfItDecodes) {
    // Status 200 is not enough, as a network's sign-in page can carry it too; the body must decode
    // as an image.
    const http::Response page{.status = 200, .body = "<html>Sign in to this network</html>"};
    const http::Response picture{.status = 200,
                                 .body = *base64::decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUl"
                                                         "EQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==")};
    session().appInvites = {"app"};
    const AppInfo& app = *AppInfo::create("app");

    session().callBackMethodImageLoad(page);
    session().onLoadAppImages("app", page);
    EXPECT_EQ(session().soccerTeamImageState, SessionState::PictureState::Failed);
    EXPECT_FALSE(app.logoLoaded || app.isImageLoaded());

    session().callBackMethodImageLoad(picture);
    session().onLoadAppImages("app", picture);
    EXPECT_EQ(session().soccerTeamImageState, SessionState::PictureState::Ready);
    EXPECT_TRUE(app.logoLoaded && app.getImage());
}

TEST_F(Session, AJpegLogoIsCachedAsAPngWrittenAllAtOnceOrNotAtAll) {
    const http::Response jpeg{
        .status = 200,
        .body = *base64::decode(
            "/9j/4AAQSkZJRgABAQAAAQABAAD/"
            "2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19iZ2hn"
            "Pk1xeXBkeFxlZ2P/"
            "2wBDARESEhgVGC8aGi9jQjhCY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2Nj"
            "Y2P/wAARCAACAAIDASIAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAAAAX/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/"
            "8QAFQEBAQAAAAAA"
            "AAAAAAAAAAAABAb/xAAUEQEAAAAAAAAAAAAAAAAAAAAA/9oADAMBAAIRAxEAPwCOACqH/9k=")};
    session().appInvites = {"app"};
    const AppInfo& app = *AppInfo::create("app");

    files::setWriteFault([](const std::filesystem::path&) { return ENOSPC; });
    session().onLoadAppImages("app", jpeg);
    EXPECT_FALSE(app.isImageLoaded())
        << "a full disk leaves no part of a file, so the logo is asked for again";

    files::setWriteFault({});
    session().onLoadAppImages("app", jpeg);
    // The body was a JPEG, so the PNG signature shows that the picture was encoded anew and not
    // saved as received.
    EXPECT_TRUE(files::readRaw(app.getImageFilePath()).value_or("").starts_with("\x89PNG"));
    ASSERT_TRUE(app.getImage());
    EXPECT_EQ(app.getImage()->getContentSize(), (Size{2, 2}));
}

TEST_F(Session, AFriendMayBeInvitedAgainAfterThirtyDays) {
    constexpr double kDay = 86'400;
    // Holds one stamp for whatever key is asked, and starts empty, which must read as a friend not
    // yet invited.
    JavaValue stamp;
    auto& device = JavaBridge::getInstance();
    device.overrideMethod("setTimeStampForKey", [&](const JavaArgs& args) { return stamp = args.at(1); });
    device.overrideMethod("getTimeStampForKey", [&](const JavaArgs&) { return stamp; });
    wallclock::set(1'700'000'000'000);
    EXPECT_TRUE(session().isFBInvitableFriend("lan"));
    session().saveFBInvitedFriend("lan");
    wallclock::advance(29 * kDay);
    EXPECT_FALSE(session().isFBInvitableFriend("lan"));
    wallclock::advance(2 * kDay);
    EXPECT_TRUE(session().isFBInvitableFriend("lan"));

    session().saveFBInvitedFriend("lan");
    session().resetFBInvitedFriend("lan");
    EXPECT_TRUE(session().isFBInvitableFriend("lan"));
}

TEST_F(Session, AReceiptIsKeptUntilTheServerHasAnswered) {
    testing::MockFunction<void(Node&)> showBusy;
    session().setBusyPresenter(showBusy.AsStdFunction());
    auto shop = Node::create();
    session().purchaseNode = shop;
    // Exactly one call is expected. The second receipt comes after the shop node is released, and
    // must not call the presenter again.
    EXPECT_CALL(showBusy, Call(testing::Ref(*shop)));
    session().verifyTransactionReceipe("first", "data", "app");
    shop.reset();
    session().verifyTransactionReceipe("signature", "data", "app");

    restart();
    // Only the latest receipt is kept, and it outlasts the restart until it is cleared.
    EXPECT_THAT(session().getPendingReceipt(), testing::Optional(testing::FieldsAre("signature", "data")));
    session().clearPendingReceipt();
    EXPECT_FALSE(session().getPendingReceipt());
}

}  // namespace
}  // namespace pelvaro
