/*
 * Takes the client through its ways of getting in: the silent registration of a first start, the
 * form, the account chooser and the Facebook login. A test scripts the server's answers, submits,
 * and waits for a scene's tag or a text. The session singleton, the saved accounts and the stored
 * login carry the state, and tests use restart() to see what of it survives. Tests that change
 * this state ahead of the first screen call prepare() first.
 */
#include "lobby/login/Login.h"

#include <fstream>

#include "core/session/Hosts.h"
#include "core/session/ScreenFactories.h"
#include "core/session/SessionManager.h"
#include "engine/EditBox.h"
#include "lobby/login/LoginForm.h"
#include "lobby/login/QuickPlayDialog.h"
#include "lobby/login/StoredLogin.h"
#include "standin/account/Configuration.h"
#include "tests/support/ClientTest.h"
#include "ui/dialogs/BusyIndicator.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

class LoginScreen : public ClientTest {
protected:
    static SessionManager& session() { return SessionManager::getInstance(); }
    LoginForm& form() { return screen<Login>()->getForm(); }
    void configure(const std::string& key, standin::Configuration::Value value) {
        server().find<standin::Configuration>().set(key, std::move(value));
    }
    // Reports a time-out as false and does not fail by itself, so callers wrap it in an assertion.
    bool arrivesAt(SceneTag tag) {
        return waitUntil([&] { return scene()->getTag() == static_cast<int>(tag); });
    }
    // Also used by submitRegistration(): name, password and orange button are the same controls in
    // both modes of the form.
    void submitLogin(const std::string& name, const std::string& password) {
        fill(form().getNameBox(), name);
        fill(form().getPasswordBox(), password);
        tapImage("LoginBtnOrange.png");
    }
    void submitRegistration(const std::string& name, const std::string& password) {
        // The form has to change to registration first; only then does the repeated password
        // count.
        tapText("ĐĂNG KÝ");
        fill(form().getRetypeBox(), password);
        submitLogin(name, password);
    }
    void reportSocialLogin(SocialStatus status = SocialStatus::Success) {
        // Java's doLogin is answered with nothing, so the tap alone decides nothing. The outcome
        // comes from the direct call of the native callback below, as the platform would deliver
        // it.
        answerJava("doLogin", JavaValue{});
        tapText("ĐĂNG NHẬP VỚI FACEBOOK");
        Java_com_vq_game_client_FacebookServiceAndroid_onFBLogin(static_cast<int>(status), "token", "77",
                                                                 "Lan");
        wait(0.1);
    }
    // Keeps the order of the list, which the tests compare as well as its content.
    static std::vector<std::string> savedNames() {
        std::vector<std::string> names;
        for (const AccountInfo& saved : session().savedAccounts) names.push_back(saved.name);
        return names;
    }
};

TEST_F(LoginScreen, AFirstStartRegistersAndARestartLogsIn) {
    const auto loginsLogged = [](const std::string& said) {
        int count = 0;
        for (auto at = said.find("Login successfully"); at != said.npos;
             at = said.find("Login successfully", at + 1))
            ++count;
        return count;
    };
    testing::internal::CaptureStderr();
    start();
    // The result is kept and asserted only after the captured output has been fetched. An
    // assertion that failed in between would leave the test with stderr still captured.
    const bool registered = arrivesAt(SceneTag::AvatarChooser);
    EXPECT_EQ(loginsLogged(testing::internal::GetCapturedStderr()), 1);
    ASSERT_TRUE(registered);
    EXPECT_EQ(peer().last(Request::Register).readString(), "_1");
    const standin::Account& made = server().accounts().all().back();
    // The player never typed this password; the session has to hold the one that the server
    // received for the new account.
    EXPECT_EQ(session().getPlayer().password, made.password);
    EXPECT_TRUE(session().paymentsEnabled);

    testing::internal::CaptureStderr();
    restart();
    const bool loggedIn = arrivesAt(SceneTag::Main);
    EXPECT_EQ(loginsLogged(testing::internal::GetCapturedStderr()), 1);
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(session().getPlayer().name, made.name);
    // Still one after the restart: the second start logged in with the stored account instead of
    // making another.
    EXPECT_EQ(peer().count(Request::Register), 1);

    // The client is stopped before its files are searched, so nothing is written while they are
    // read.
    stop();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options().dataFolder)) {
        if (!entry.is_regular_file()) continue;
        // The temporary stream lives until the end of this statement, long enough for the string
        // to be built from its buffer.
        const std::string bytes(std::istreambuf_iterator<char>(std::ifstream(entry.path()).rdbuf()), {});
        EXPECT_EQ(bytes.find(made.password), bytes.npos) << entry.path();
    }
}

TEST_F(LoginScreen, EachRefusalShowsItsTextAndKeepsTheForm) {
    const std::pair<Event, const char*> refusals[] = {
        {Event::LoginFailure, "Tên hoặc mật khẩu không đúng. Vui lòng thử lại!"},
        {Event::NameTaken, "Tên của bạn đã có trong hệ thống. Hãy chọn một tên khác!"},
        {Event::TooManyRegistrations,
         "Đăng ký không thành công.\nSố lượng đăng kí trên cùng 1 máy đã vượt quá giới hạn."},
        {Event::DeviceLocked, "Điện thoại của bạn đã bị khóa, hãy liên lạc admin để được trợ giúp!"},
        {Event::ForgotPasswordFailure,
         "Bạn cần nhập chính xác tên đăng nhập đã đăng ký ở trên điện thoại này!"},
    };
    startAtLoginForm();
    shot("login");
    for (const auto& [event, text] : refusals) {
        // Replaces the server's reply to a login until the next pass sets another, so the wrong
        // password is never judged by the server itself.
        peer().answer(Request::Login, Packet(event));
        submitLogin("lan", "sai_roi");
        EXPECT_TRUE(waitForText(text, 1)) << text;
        EXPECT_FALSE(find<BusyIndicator>());
        EXPECT_TRUE(sees("lan"));
        // A refused login must also give up its connection, or the next attempt would start with
        // the old one still open.
        EXPECT_THAT(server().connected(), testing::IsEmpty());
    }
    shot("refusal");
}

TEST_F(LoginScreen, ASilentServerEndsInTheTimeOutAndARetryWorks) {
    startAtLoginForm();
    peer().silence(Request::Login);
    submitLogin(account().name, kPassword);
    // Brackets the time-out from both sides: still busy after 7.5, and the message is there within
    // 1 more.
    wait(7.5);
    EXPECT_TRUE(find<BusyIndicator>());
    EXPECT_TRUE(waitForText("Không kết nối được đến máy chủ.", 1));
    peer().restore(Request::Login);
    // Nothing is filled in again, so the retry also shows that the form kept the name and the
    // password.
    tapImage("LoginBtnOrange.png");
    EXPECT_TRUE(arrivesAt(SceneTag::Main));
}

TEST_F(LoginScreen, OnlyTheQuickRegistrationIsRefusedInSilence) {
    // The first start registers by itself, and its refusal stays silent because the player asked
    // for nothing. The same event after a submitted form does get a message.
    peer().answer(Request::Register, Packet(Event::NameTaken));
    start();
    wait(1);
    EXPECT_FALSE(seesPart("Tên của bạn"));
    shot("register");

    peer().restore(Request::Register);
    // This name belongs to the test's existing account, so the restored server refuses it and a
    // free name is proposed.
    submitRegistration(account().name, "abc123");
    ASSERT_TRUE(waitUntil([&] { return seesPart("Tên của bạn đã có người đăng ký"); }));
    shot("proposed-name");
    tapText("Đồng ý");
    ASSERT_TRUE(arrivesAt(SceneTag::AvatarChooser));
    EXPECT_THAT(session().getPlayer().name, testing::MatchesRegex("nguoichoi[0-9]+"));
    // The silent attempt, the refused name and the accepted proposal.
    EXPECT_EQ(peer().count(Request::Register), 3);
}

TEST_F(LoginScreen, OffersANameWithoutItsInvalidCharacters) {
    startAtLoginForm();
    submitRegistration("ab c", "abc123");
    // The space is taken out of "ab c", and the account is made under "abc" only once the player
    // has agreed.
    EXPECT_TRUE(seesPart("là: abc phải không?"));
    tapText("Đồng ý");
    ASSERT_TRUE(arrivesAt(SceneTag::AvatarChooser));
    EXPECT_TRUE(server().accounts().find("abc"));
}

TEST_F(LoginScreen, AnEasyPasswordDoesNotGetPastTheMinimumVersion) {
    configure("version", "0.9.22");
    // A minimum version above the client's makes the update compulsory: declining it leaves the
    // player on the form. In the next test only "version" is set, and declining leads on to the
    // main screen.
    configure("minversion", "0.9.22");
    startAtLoginForm();
    submitRegistration("lan", "123456");
    tapText("Thôi");
    tapText("Đồng ý");
    EXPECT_TRUE(waitForText("Phiên bản hiện tại đã quá cũ, bạn cần cập nhật!"));
    tapText("Thôi");
    wait(1);
    EXPECT_TRUE(screen<Login>());
}

TEST_F(LoginScreen, AnOptionalUpdateCanBeTakenOrDeclined) {
    configure("version", "0.9.22");
    startAtLoginForm();
    submitLogin(account().name, kPassword);
    ASSERT_TRUE(waitForText("Play Store"));
    shot("update");
    tapText("Web");
    ASSERT_TRUE(arrivesAt(SceneTag::WebPage));

    // The first run chose the web page, so the question is asked again after a restart; this time
    // the login carries on without another submit.
    restart();
    tapText("Thôi");
    EXPECT_TRUE(arrivesAt(SceneTag::Main));
}

TEST_F(LoginScreen, TheReplyFillsTheSessionAndLeadsBackToTheTable) {
    Packet reply(Event::LoginSuccess);
    // The order of these writes is the layout of the reply. The values checked below are picked to
    // differ, such as 3 for the room and 9 for the table, so that swapped fields would show.
    reply.bytes(-1, 0).int32(4321).byte(1).string("lan").string(kPassword).bytes(0, 1, GameId::Poker, 3, 9);
    // The mask ends after ten bytes, whatever the last one says.
    reply.bytes(0x85, 0x81, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x81, 0x80)
        .bytes(2, GameId::Xam, GameId::Phom);
    peer().answer(Request::Login, reply);
    startAtLoginForm();
    const auto table = make<Scene>();
    // The factories are a singleton that outlives this test, so they hold the scene weakly. The
    // test's own Ref keeps it alive long enough for the comparison by address.
    ScreenFactories::getInstance().tables[GameId::Poker] = [weak = Weak<Scene>(table)] {
        return refOf(weak.get());
    };
    submitLogin("lan", kPassword);
    ASSERT_TRUE(waitUntil([&] { return scene() == table.get(); }));
    EXPECT_EQ(session().getPlayer().money, 4321);
    EXPECT_EQ(session().roomId, 3);
    EXPECT_EQ(session().tableId, 9);
    // Each byte gives seven bits, lowest first, and its top bit says that more follow. 0x85 gives
    // 5 and 0x81 gives 1 << 7, together 133; the second 0x81, the ninth byte, gives 1 << 56. The
    // tenth still has its top bit set, and the icon list after it is read correctly only if the
    // mask stops there.
    EXPECT_EQ(session().featureMask, 133 + (1ULL << 56));
    EXPECT_THAT(session().screenIcons, ElementsAre(GameId::Xam, GameId::Phom));
    EXPECT_TRUE(session().kickRight);
    EXPECT_FALSE(session().paymentsEnabled);
}

TEST_F(LoginScreen, ALoginElsewhereReturnsHereWithoutLoggingInAgain) {
    configure("phonenumber", "0243 555 0199");
    logIn();
    push(Packet(Event::LoggedInElsewhere));
    EXPECT_TRUE(waitForText("Tài khoản của bạn bị đăng nhập từ máy khác!"));
    // Long enough for an automatic login to show itself. The two clients would otherwise keep
    // throwing each other out, so the count must stay at the one login from before.
    wait(5);
    EXPECT_EQ(peer().count(Request::Login), 1);
    EXPECT_FALSE(QuickPlayDialog::getInstance());

    tapText("0243 555 0199");
    tapText("Đồng ý");
    EXPECT_THAT(javaCalls("callSupporter"), ElementsAre(JavaArgs{"0243 555 0199"}));
    // On the login screen, the back key ends the application.
    back();
    EXPECT_TRUE(hasEnded());
}

TEST_F(LoginScreen, TheChooserForgetsAccountsAndLogsInWithOne) {
    prepare();
    // Without a remembered login the start does not go ahead by itself but offers the saved
    // accounts.
    StoredLogin::setRemembered(false);
    session().addAccountToList(account().name, kPassword);
    session().addAccountToList("mot_cai_ten_rat_dai", "abc123");
    start();
    // A long name is cut for display: the first 15 characters and two dots.
    ASSERT_TRUE(waitForText("mot_cai_ten_rat.."));
    shot("chooser");
    // Removes the topmost row. The account added last stands there, so the test's own account is
    // the one that is left.
    tapImage("account_delete_account.png");

    restart();
    EXPECT_THAT(savedNames(), ElementsAre(kName));
    tapText(kName);
    ASSERT_TRUE(arrivesAt(SceneTag::Main));
    // Logging in through the chooser must not turn remembering on behind the player's back.
    EXPECT_EQ(StoredLogin::getPassword(), "");

    restart();
    tapImage("account_delete_account.png");
    EXPECT_TRUE(sees("Hiện không lưu tài khoản nào"));
    tapText("TẠO TÀI KHOẢN MỚI");
    EXPECT_TRUE(arrivesAt(SceneTag::AvatarChooser));
    // Asking for an account from the chooser sends "_2", where the registration of a first start
    // sends "_1".
    EXPECT_EQ(peer().last(Request::Register).readString(), "_2");
}

TEST_F(LoginScreen, RecoversThePasswordOfAnAccountMadeOnThisDevice) {
    start();
    ASSERT_TRUE(arrivesAt(SceneTag::AvatarChooser));
    const standin::Account& made = server().accounts().all().back();
    stop();
    startAtLoginForm();
    // A wrong password is typed first, to show that the recovered one replaces the content of the
    // field.
    fill(form().getPasswordBox(), "quen");
    tapText("Quên mật khẩu?");
    shot("forgot-password");
    tapText("Đồng ý");
    EXPECT_TRUE(waitForText("Mật khẩu hiện thời của bạn là:" + made.password));
    EXPECT_FALSE(ForgotPasswordDialog::getInstance());
    EXPECT_EQ(form().getPasswordBox().getText(), made.password);
}

TEST_F(LoginScreen, ShowsTheOperatorsNoticeOnceAndSendsNothingOffline) {
    configure("informtext", "Bảo trì lúc 2 giờ");
    answerJava("isInternetAvailable", JavaValue{0});
    prepare();
    // With a saved account there is something to log in with, so the empty list of requests at the
    // end is due to the missing network.
    session().addAccountToList(account().name, kPassword);
    start();
    ASSERT_TRUE(waitForText("Bảo trì lúc 2 giờ"));
    tapText("Đồng ý");
    wait(1);
    EXPECT_FALSE(sees("Bảo trì lúc 2 giờ"));
    EXPECT_TRUE(seesPart("không kết nối mạng"));
    EXPECT_THAT(peer().requests(), testing::IsEmpty());
}

TEST_F(LoginScreen, ThereIsNoHotlineWithoutTheNumberThatTheOperatorGives) {
    prepare();
    // Asking for the hotline to be shown is not enough: with no number configured, the caption
    // must not stand there alone.
    StoredLogin::showHotline();
    startAtLoginForm();
    EXPECT_FALSE(sees("Hotline: "));
}

// Starts from a Facebook user whom the server does not know yet, which opens the linking dialog.
// The saved "nguoi_khac" is a bystander: each test checks that its entry survives.
class NewSocialLogin : public LoginScreen {
protected:
    void SetUp() override {
        prepare();
        session().addAccountToList("nguoi_khac", "abc123");
        startAtLoginForm();
        reportSocialLogin();
        ASSERT_TRUE(find<UserConfigDialog>());
    }
    void link(const std::string& password) {
        const auto boxes = findAll<EditBox>();
        // The dialog's fields are the last two boxes; those of the login form come before them.
        fill(*boxes[boxes.size() - 2], account().name);
        fill(*boxes.back(), password);
        tapText("Liên kết");
    }
};

TEST_F(NewSocialLogin, LinksAnAccountWithoutOverwritingAnothersSavedOne) {
    // A tap outside the dialog must not close it, or link() would have no fields to fill.
    tap({5, 5});
    link(kPassword);
    ASSERT_TRUE(waitUntil([&] { return !screen<Login>(); }));
    EXPECT_THAT(savedNames(), ElementsAre(kName, "nguoi_khac"));

    stop();
    startAtLoginForm();
    // The link is kept by the server, so the same Facebook user now goes straight to the main
    // screen, without the dialog.
    reportSocialLogin();
    EXPECT_TRUE(arrivesAt(SceneTag::Main));
}

TEST_F(NewSocialLogin, PuttingTheLinkOffForgetsTheRefusedCredentials) {
    link("sai_roi");
    EXPECT_TRUE(waitForText("Tên đăng nhập hoặc mật khẩu không đúng. Vui lòng nhập lại!"));
    shot("social-link");
    tapText("Để sau");
    ASSERT_TRUE(arrivesAt(SceneTag::AvatarChooser));
    // Putting it off makes a new account, and that one is saved. The name tried with the wrong
    // password must not be in the list.
    EXPECT_THAT(savedNames(), ElementsAre(server().accounts().all().back().name, "nguoi_khac"));
}

TEST_F(NewSocialLogin, AnswersAfterTheDialogHasGoneAreIgnored) {
    back();
    // A success that comes after the dialog was closed has nothing left to link and must save no
    // account.
    push(Packet(Event::AccountSetup, AccountAction::Link).byte(1));
    EXPECT_THAT(savedNames(), ElementsAre("nguoi_khac"));

    // Cancelling is the player's own choice and shows nothing. A failure is announced, and
    // agreeing to that message ends the application.
    reportSocialLogin(SocialStatus::Cancelled);
    EXPECT_FALSE(find<BaseDialog>());
    reportSocialLogin(SocialStatus::Failure);
    tapText("Đồng ý");
    EXPECT_TRUE(hasEnded());
}

}  // namespace
}  // namespace pelvaro
