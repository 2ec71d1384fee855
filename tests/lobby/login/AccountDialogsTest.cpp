/*
 * Tests the account dialogs on their own, above the login form. The fixture is itself the dialogs'
 * listener and view, so what a dialog would send ends up in `asked` and no server answer follows.
 * The tests give the answer themselves through processResultAndClose(), then compare the player,
 * the saved account and the stored login. SetUp() gives the player and the saved list the same
 * name and password, which makes it visible which copy a dialog changed.
 */
#include "core/session/SessionManager.h"
#include "engine/EditBox.h"
#include "lobby/login/RecommendFriendDialog.h"
#include "lobby/login/StoredLogin.h"
#include "lobby/login/UserConfigDialog.h"
#include "tests/support/ClientTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

class AccountDialogs : public ClientTest, public UserConfigEventListener, public IRecommendFriendView {
protected:
    void SetUp() override {
        startAtLoginForm();
        player().name = "lan";
        player().password = "cu_123";
        SessionManager::getInstance().addAccountToList("lan", "cu_123");
    }
    static Player& player() { return SessionManager::getInstance().getPlayer(); }
    // Needs a list that is not empty, which SetUp() guarantees by adding "lan".
    static const AccountInfo& saved() { return SessionManager::getInstance().savedAccounts.front(); }

    // The scene holds the dialog, so the reference is good only until a successful result closes
    // it.
    UserConfigDialog& open() {
        UserConfigDialog& dialog = *scene()->add(UserConfigDialog::create("", false));
        dialog.setDialogEventListener(this);
        return dialog;
    }
    /// Fills the frontmost fields, and agrees.
    void submit(const std::vector<std::string>& texts) {
        // Other screens below may have fields of their own, so the texts go to the last boxes:
        // with five boxes and three texts, to those at 2, 3 and 4.
        const auto boxes = findAll<EditBox>();
        for (std::size_t i = 0; i < texts.size(); ++i)
            fill(*boxes[boxes.size() - texts.size() + i], texts[i]);
        tapText("Đồng ý");
    }

    void onUserRename(const std::string& name) override { asked.push_back(name); }
    void onChangePassword(const std::string& old, const std::string& next) override {
        asked.push_back(old + ">" + next);
    }
    void sendRecommendFriend(const std::string& name) override { asked.push_back(name); }

    std::vector<std::string> asked;
};

TEST_F(AccountDialogs, ChecksANewPasswordAndAdoptsItOnlyOnSuccess) {
    // All of these are caught by the dialog itself. They run in one dialog, so each attempt
    // overwrites the fields of the one before; "moi45", with five characters, is just too short.
    const std::pair<std::vector<std::string>, const char*> problems[] = {
        {{"", "", ""}, "Bạn cần nhập mật khẩu cũ."},
        {{"cu_123", "moi456", ""}, "Bạn chưa nhập mật khẩu mới!"},
        {{"cu_123", "moi45", "moi45"}, "Mật khẩu phải dài từ 6 đến 20 ký tự"},
        {{"cu_123", "moi 456", "moi 456"}, "Mật khẩu chỉ được chứa các ký tự a -> z, A -> Z, 0 -> 9 hoặc _"},
        {{"cu_123", "moi456", "moi457"}, "Mật khẩu nhập tại 2 ô không khớp nhau"},
    };
    UserConfigDialog& dialog = open();
    shot("account-password");
    for (const auto& [texts, problem] : problems) {
        submit(texts);
        EXPECT_TRUE(sees(problem)) << problem;
    }
    submit({"cu_123", "moi456", "moi456"});
    // One entry after six attempts: the five faulty ones never reached the listener.
    EXPECT_THAT(asked, ElementsAre("cu_123>moi456"));

    // A refusal shows its text, leaves the dialog open for another result and must not touch the
    // password that the player logged in with.
    dialog.processResultAndClose(false, "Không được");
    EXPECT_TRUE(sees("Không được"));
    EXPECT_EQ(player().password, "cu_123");
    dialog.processResultAndClose(true);
    EXPECT_FALSE(find<UserConfigDialog>());
    // Success has to reach all three copies, or a later login would use the old password.
    EXPECT_THAT((std::array{player().password, saved().password, StoredLogin::getPassword()}),
                testing::Each("moi456"));
}

TEST_F(AccountDialogs, ARenameReachesThePlayerEvenWhenNothingIsRemembered) {
    // With remembering off, the new name belongs to the running session only, so the saved entry
    // at the end is still "lan".
    StoredLogin::setRemembered(false);
    SessionManager::getInstance().mayRename = true;
    SessionManager::getInstance().mayLinkAccount = true;
    UserConfigDialog& dialog = open();
    wait(0.1);
    EXPECT_EQ(focusedField(), find<EditBox>()) << "the new name is typed at once";
    shot("account-rename");
    // The dialog turns this name down itself, so only "mai" is asked for. The field is simply
    // filled again.
    submit({"quantri1"});
    submit({"mai"});
    EXPECT_THAT(asked, ElementsAre("mai"));
    dialog.processResultAndClose(true);
    EXPECT_EQ(player().name, "mai");
    EXPECT_EQ(player().password, "cu_123");
    EXPECT_EQ(saved().name, "lan");
}

TEST_F(AccountDialogs, TheReferralDialogClosesAndHandsOverTheName) {
    scene()->add(RecommendFriendDialog::create())->setView(this);
    shot("referral");
    submit({"mai"});
    EXPECT_THAT(asked, ElementsAre("mai"));
    // Unlike the account dialog, this one closes as soon as the name is handed over, without
    // waiting for a result.
    EXPECT_FALSE(find<RecommendFriendDialog>());
}

}  // namespace
}  // namespace pelvaro
