/*
 * Plays the main screen as a player would: each test logs in to a test server inside the process,
 * taps texts and images, and checks what is shown, which requests arrived and what was handed to
 * Java. Configuration, welcome changes and Java answers that shape the first view are put in place
 * before logIn(), since the client meets them on its way in. Later events are either pushed by the
 * test or provoked by a tap. The icon grid tests reuse the same fixture at two window sizes and
 * judge the grid by the visible width of its icons.
 */
#include "lobby/home/MainScreen.h"

#include <atomic>
#include <thread>

#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/EditBox.h"
#include "engine/TableView.h"
#include "standin/account/Configuration.h"
#include "standin/account/SignIn.h"
#include "tests/support/ClientTest.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

class MainScreenTest : public ClientTest {
protected:
    // Takes effect on the server's side, so the tests call it before logIn(); the client then
    // receives the value with the rest of its configuration.
    void configure(const std::string& key, standin::Configuration::Value value) {
        server().find<standin::Configuration>().set(key, std::move(value));
    }

    // Replaces the icon list in the welcome just before it is sent. The list is captured by value
    // because the hook runs later, when the caller's temporary is gone.
    void showOnly(const std::vector<GameId>& icons) {
        server().find<standin::SignIn>().beforeWelcome(
            [icons](auto&, standin::Welcome& welcome) { welcome.icons = icons; });
    }

    // Answers 1 for this one application id and 0 for each other one, so the rest of the promoted
    // applications still count as absent.
    void install(const std::string& appId) {
        answerJava("isInstalled",
                   [appId](const JavaArgs& args) { return std::get<std::string>(args[0]) == appId ? 1 : 0; });
    }

    /// Whether a text with this part went to the platform's side since the last question.
    bool handedOver(const std::string& part) {
        // Looks through the arguments of the recorded calls whatever the method was, and passes
        // over those that are not strings, so a test need not know which Java method takes the
        // address.
        return std::ranges::any_of(calls(), [&](const Call& call) {
            return std::ranges::any_of(call.args, [&](const JavaValue& arg) {
                const auto* text = std::get_if<std::string>(&arg);
                return text && text->find(part) != std::string::npos;
            });
        });
    }
};

// The caption "Tiến lên MN" belongs to the game grid and serves as its marker: it is gone while a
// panel is open and back after "Home".
TEST_F(MainScreenTest, ShowsThePlayerAndSwitchesPanels) {
    account().money = 1'234'500;
    logIn();
    shot("main");
    EXPECT_TRUE(sees("1.234.500$") && sees("Nhiệm vụ") && sees("Tiến lên MN"));

    tapText("Tiền thưởng");
    shot("free-gold");
    EXPECT_TRUE(sees("Nhiệm vụ hàng ngày") && sees("Bình chọn 5* trên Store"));
    EXPECT_FALSE(sees("Tiến lên MN"));

    tapImage("settings_icon.png");
    // The caption names what a tap will do, not the present state: once "Tắt âm thanh" has
    // switched the sound off, the same entry reads "Bật âm thanh" and carries the sound-off icon.
    tapText("Tắt âm thanh");
    shot("settings");
    EXPECT_TRUE(sees("Gửi thư góp ý") && sees("Bật âm thanh") && seesImage("help_sound_off_icon.png"));

    tapText("Home");
    EXPECT_TRUE(sees("Nhiệm vụ") && sees("Tiến lên MN"));
    for (const char* page : {"main-2", "main-3"}) {
        // Each pass moves on from the offset that the previous one left, so two passes of 1000 to
        // the left show the second and the third page.
        find<TableView>()->setContentOffset(find<TableView>()->getContentOffset() - Vec2{1000, 0});
        shot(page);
    }
}

TEST_F(MainScreenTest, BackClosesTheOpenPanelBeforeItAsksToLeave) {
    logIn();
    const std::vector<std::function<void()>> panels = {[&] { tapText("Tiền thưởng"); },
                                                       [&] { tapImage("settings_icon.png"); },
                                                       [&] { tapText("Tải app(+xu)"); }};
    // The panels are opened one after the other in one session, so each pass relies on the back
    // key of the previous pass having restored the grid.
    for (const auto& open : panels) {
        open();
        // Proves that the panel did open. Without this, a tap that opened nothing would still
        // satisfy the expectations after back().
        ASSERT_FALSE(sees("Tiến lên MN"));
        back();
        wait(0.5);
        EXPECT_TRUE(sees("Tiến lên MN") && sees("Nhiệm vụ"));
        // One press may do one thing only: close the panel. The question about leaving has to wait
        // for a press with no panel open, as the one after the loop.
        EXPECT_FALSE(seesPart("Bạn có muốn thoát không?"));
    }
    back();
    EXPECT_TRUE(seesPart("Bạn có muốn thoát không?"));
}

TEST_F(MainScreenTest, HidesPaymentsAndPromotionsWhenTold) {
    // Hot news are switched on and an application is promoted, so what is absent below is absent
    // because of the login type -1 and not for want of something to show.
    showsHotNews = true;
    configure("promoteschemaapps", "vn.app;http://127.0.0.1/app;Ứng dụng");
    server().find<standin::SignIn>().beforeWelcome(
        [](auto&, standin::Welcome& welcome) { welcome.loginType = -1; });
    logIn();
    EXPECT_TRUE(sees("Home") && sees("Cao thủ") && sees("Nạp tiền"));
    EXPECT_FALSE(sees("Không hiển thị") || seesImage("icon_notice.png"));

    tapText("Tiền thưởng");
    // Login type -1 shortens the bonus list too, which has three entries here.
    EXPECT_EQ(find<TableView>()->getCellCount(), 3);
    tapImage("settings_icon.png");
    EXPECT_FALSE(sees("Gửi thư góp ý"));
    // The first press closes the settings and the second asks about leaving. That is the plain
    // question, although a promoted application is configured.
    back();
    back();
    EXPECT_TRUE(seesPart("Bạn có muốn thoát không?"));
}

// Entries are parted by commas and their fields by semicolons. The first entry has an empty first
// field and the second only two fields; the third is complete and is the one whose name, "Ứng
// dụng", turns up in the suggestion.
TEST_F(MainScreenTest, TheInstallSuggestionStandsInForTheLogoutQuestion) {
    configure("promoteschemaapps",
              ";http://127.0.0.1/none;Rỗng,short;x,vn.app;http://127.0.0.1/app;Ứng dụng");
    logIn();
    // The entry with the empty first field must not lead to a request, so no request for promotion
    // details may carry an empty string.
    for (const auto& request : peer().requests(Request::GetAppPromotionInfo))
        EXPECT_NE(BufferReader(request).readString(), "");
    back();
    EXPECT_TRUE(seesPart("ra mắt ứng dụng Ứng dụng miễn phí"));
    // Declining refuses the application, not the departure: the suggestion took the place of the
    // logout question, so the main screen is left all the same.
    tapText("Thôi");
    EXPECT_TRUE(waitUntil([&] { return screen<MainScreen>() == nullptr; }, 1));
}

TEST_F(MainScreenTest, ARecommendationComesBeforeItsGame) {
    showOnly({GameId::Poker, GameId::Chan, GameId::Guild});
    // The first entry governs Poker and the second Chan. They differ in their mode, "force"
    // against "suggest", which decides below what a refusal leads to.
    configure("recommendgames",
              "force;http://127.0.0.1/poker;Hãy tải Poker;3,suggest;http://127.0.0.1/chan;Hãy tải Chắn;17");
    logIn();
    // Each column shows its earlier entry on top; the odd one out stands over an empty place.
    const auto at = [&](const std::string& caption) {
        const std::vector<ShownItem> items = look();
        const auto shown = std::ranges::find(items, caption, &ShownItem::text);
        // A missing caption gives {-1, -1} instead of failing on the spot. The screen is read anew
        // on each call, so positions are those of the moment.
        return shown == items.end() ? Vec2{-1, -1} : Vec2{shown->box.x, shown->box.y};
    };
    // Three icons fill two columns: Poker above Chan in the first, Guild on top of the second. The
    // 20 units of tolerance in x allow for captions of different widths that share a column.
    EXPECT_LT(at("Poker").y, at("Chắn").y);
    EXPECT_NEAR(at("Poker").x, at("Chắn").x, 20);
    EXPECT_GT(at("Bang hội").x, at("Poker").x);
    EXPECT_EQ(at("Bang hội").y, at("Poker").y);
    tapText("Bang hội");
    EXPECT_TRUE(sees("Chức năng đang được phát triển"));
    // With "force", refusing leads nowhere and the next tap asks again; agreeing hands the address
    // to the platform. With "suggest", refusing goes on into the game, as the tap on Chan shows.
    tapText("Poker");
    tapText("Thôi");
    tapText("Poker");
    tapText("Đồng ý");
    EXPECT_TRUE(handedOver("/poker"));
    tapText("Chắn");
    tapText("Thôi");
    ASSERT_TRUE(waitForRequest(Request::JoinGame));
    EXPECT_EQ(peer().last(Request::JoinGame).readAs<GameId>(), GameId::Chan);
    // Poker was tapped twice and Chan once, yet a single request went out, so neither answer for
    // Poker tried to join the game.
    EXPECT_EQ(peer().count(Request::JoinGame), 1);
}

TEST_F(MainScreenTest, TheNewsPageIsReadOnceAndOffTheFrames) {
    showsHotNews = true;
    // The test's own thread runs the client's frames, so its id tells a reading that would hold up
    // a frame from one done on another thread.
    const auto frames = std::this_thread::get_id();
    // Both values are atomic because the answer below may run on another thread while the test
    // goes on.
    std::atomic<int> reads = 0;
    std::atomic<bool> readDuringFrames = false;
    answerJava("getTagValue", [&](const JavaArgs& args) {
        ++reads;
        // Once true it stays true, so a single reading on the frame thread among many is enough to
        // fail the test.
        readDuringFrames = readDuringFrames || std::this_thread::get_id() == frames;
        // Only the item numbered 2 has content, in the form number;title;text. The empty answers
        // for the others must not keep its title from being shown.
        return std::get<std::string>(args[1]) == R"(newsId="2")" ? std::string("2;Tin;Nội dung")
                                                                 : std::string();
    });
    logIn();
    ASSERT_TRUE(waitForText("Tin"));
    // Nine lookups are one complete reading of the page; a second reading would push the count
    // beyond that.
    EXPECT_EQ(reads, 9);
    EXPECT_FALSE(readDuringFrames);
}

TEST_F(MainScreenTest, HotNewsShowUntilSwitchedOffForTheDay) {
    showsHotNews = true;
    logIn();
    ASSERT_TRUE(waitForText("Chào xuân"));
    shot("hot-news");
    EXPECT_TRUE(sees("Cao thủ"));
    EXPECT_FALSE(sees("Khuyến mãi"));
    tapText("Ghép chữ");
    EXPECT_TRUE(seesPart("Sự kiện ghép chữ"));
    // The box has to be ticked while the dialog is open, since closing is what ends the player's
    // chance to choose.
    tapImage("LoginCheckbox.png");
    tapText("Đóng");

    restart();
    ASSERT_NE(waitForScreen<MainScreen>(), nullptr);
    // Gives the news time to appear, as they did after the first login; looking at once would find
    // them absent in any case.
    wait(1);
    EXPECT_FALSE(sees("Chào xuân"));
}

TEST_F(MainScreenTest, AnInstalledAppIsRewardedAndLeavesTheList) {
    logIn();
    tapText("Tải app(+xu)");
    wait(1.2);
    shot("apps");
    EXPECT_TRUE(sees("3") && sees("30.000$") && sees("Hãy cài đặt và trải nghiệm"));
    // Its gold buttons read as those of every dialog.
    const Ref<CommonButton> standard = CommonButton::create("Đồng ý", {});
    const TextStyle& expected = standard->getLabel().getStyle();
    int buttons = 0;
    for (const Label* label : findAll<Label>()) {
        if (label->getString() != "Cài đặt") continue;
        ++buttons;
        EXPECT_EQ(label->getColor(), standard->getLabel().getColor());
        EXPECT_EQ(label->getStyle().outlineColor, expected.outlineColor);
        // The outline is compared in proportion to the size of the letters, so a caption of
        // another font size still passes when it looks the same.
        EXPECT_FLOAT_EQ(label->getStyle().outlineWidth / label->getFontSize(),
                        expected.outlineWidth / expected.size);
    }
    // Makes sure that the loop compared something: three applications on the list, three install
    // buttons.
    EXPECT_EQ(buttons, 3);

    // While the application is not installed, a tap opens the instructions, and agreeing hands its
    // store page to the platform. After install() the same tap brings the reward instead.
    tapText("Bầu cua Pelvaro");
    EXPECT_TRUE(sees("Hãy cài đặt, đánh giá \"Bầu cua Pelvaro\" theo bước sau để nhận 30.000 xu:"));
    shot("app-form");
    tapImage("copy.png");
    EXPECT_TRUE(sees("Đã copy nội dung bình chọn"));
    tapText("Đồng ý");
    EXPECT_TRUE(handedOver("/apps/vn.pelvaro.baucua.html"));

    install("vn.pelvaro.baucua");
    tapText("Bầu cua Pelvaro");
    ASSERT_TRUE(waitForText("Bạn vừa được thưởng 30000$"));
    wait(1.1);
    // The reward of 30.000 goes on top of the 100.000 that the account starts with, and the count
    // of applications left falls from 3 to 2.
    EXPECT_TRUE(sees("130.000$") && sees("2"));
    EXPECT_FALSE(sees("Bầu cua Pelvaro"));
}

TEST_F(MainScreenTest, RatingIsRewardedAtTheSecondTouch) {
    logIn();
    tapText("Tiền thưởng");
    wait(0.3);
    // Refusing does not count as having rated, so the question comes a second time. Agreeing does,
    // and the next touch after the loop is the one that pays.
    for (const char* answer : {"Thôi", "Đồng ý"}) {
        tapText("Bình chọn 5* trên Store");
        EXPECT_TRUE(seesPart("Hãy đánh giá \"Pelvaro\" 5 sao"));
        tapText(answer);
    }
    tapText("Bình chọn 5* trên Store");
    EXPECT_TRUE(waitForText("Bạn vừa được thưởng 5000 xu."));
}

TEST_F(MainScreenTest, AnswersAreAnnounced) {
    logIn();
    // These events arrive unasked, by push(), so each text depends on the packet alone. The reward
    // of 250 is shown as part of the new balance: 100.000 + 250 gives "100.250$".
    const std::pair<Packet, const char*> answers[] = {
        {Packet(Event::InstallReward, "", 0), "sử dụng khuyến mãi"},
        {Packet(Event::PromotionAlreadyUsed), "sử dụng khuyến mại"},
        {Packet(Event::RecommendedAppReward, "", 250), "100.250$"},
        {Packet(Event::ReferralResult).byte(0).int32(700), "đã được thưởng 700$"},
        {Packet(Event::ReferralResult).bytes(3, 24), "vào 24 tiếng, sau khi bạn đăng nhập. Đã quá 24 tiếng."},
        {Packet(Event::WrongOldPassword), "mật khẩu cũ bị sai"},
    };
    for (const auto& [answer, text] : answers) {
        push(answer);
        EXPECT_TRUE(seesPart(text)) << text;
        // Each dialog is closed before the next event; one left open would also upset the check
        // below that no "Đồng ý" remains.
        tapText("Đồng ý");
    }
    // None of these three may open a dialog: a referral result and a rename result with codes that
    // have no announcement, and a profile, whose 12 simply appears on the screen.
    push(Packet(Event::ReferralResult).byte(7));
    push(Packet(Event::AccountSetup, AccountAction::Rename).byte(-3));
    push(Packet(Event::MainProfile).bytes(12, 99));
    EXPECT_FALSE(sees("Đồng ý"));
    EXPECT_TRUE(sees("12"));
    // The 42 replaces the balance and is not added to it: the text is "42$" although the account
    // held more than 100.000 before.
    push(Packet(Event::AccountSetup, AccountAction::Link).byte(1).int32(42));
    EXPECT_TRUE(sees("42$"));
}

TEST_F(MainScreenTest, AChangedPasswordIsTheOneToReconnectWith) {
    logIn();
    tapImage("settings_icon.png");
    wait(0.3);
    tapText("Thiết lập tài khoản");
    tapText("Đổi mật khẩu");
    const auto boxes = findAll<EditBox>();
    // The fields are filled by position: the old password, the new one and its repetition. The
    // assertion has to stop the test before a missing field is indexed.
    ASSERT_EQ(boxes.size(), 3u);
    fill(*boxes[0], kPassword);
    for (const auto* box : {boxes[1], boxes[2]}) fill(*box, "Moi_82kd");
    tapText("Đồng ý");
    ASSERT_TRUE(waitForText("Thay đổi mật khẩu thành công"));
    EXPECT_EQ(SessionManager::getInstance().getPlayer().password, "Moi_82kd");
}

TEST_F(MainScreenTest, TheDeepLinkIsReportedOnceAndIntact) {
    std::vector<std::string> reports;
    server().onWeb("/WebCommon/device/", [&](const standin::WebRequest& request) {
        // The query arrives here already split and decoded, so the whole link can only be found
        // under "info" if the client escaped it. A bare "&" would have cut it off before "b=2 3".
        reports.push_back(request.query.at("info"));
        return standin::WebReply{};
    });
    answerJava("loadDeelLinkURL", std::string("pelvaro://moi?a=1&b=2 3"));
    logIn();
    // Arriving on the main screen a second time must not report again. Comparing the whole vector
    // checks the count and the text together.
    SwitchScene::switchBackToMainScreen();
    wait(0.5);
    EXPECT_EQ(reports, std::vector<std::string>{"pelvaro://moi?a=1&b=2 3"});
}

TEST_F(MainScreenTest, ANoticeOpensItsPageAndIsThenRead) {
    std::string reader;
    server().onWeb("/notices/3.html", [&](const standin::WebRequest& request) {
        reader = request.query.at("user");
        return standin::WebReply{};
    });
    showOnly({GameId::ThongBao});
    logIn();
    EXPECT_TRUE(sees("4"));
    tapText("Thông báo");
    ASSERT_TRUE(waitForText("10-03-2025"));
    shot("notices");
    // A name with "&", "#" and a space shows whether it is escaped in the page's address:
    // unescaped, the value would end after "a".
    SessionManager::getInstance().getPlayer().name = "a&b #c";
    tapText("Ra mắt Mậu binh phiên bản mới");
    wait(1);
    EXPECT_EQ(reader, "a&b #c");

    SwitchScene::switchToThongBaoScreen();
    ASSERT_TRUE(waitForText("10-03-2025"));
    // The list is opened afresh and one of the four notices has been read, so three keep their
    // mark.
    EXPECT_EQ(countImages("icon_new_msg.png"), 3);
}

/// The icon grid, at either window size.
class IconGridTest : public MainScreenTest, public testing::WithParamInterface<Size> {
protected:
    // The constructor runs before SetUp() and the test body, so the size is settled before a
    // client is started.
    IconGridTest() { options().size = GetParam(); }
};

TEST_P(IconGridTest, ComesToRestOnWholeColumns) {
    logIn();
    // The boxes cover only what is visible, so an icon cut by the edge of the grid is narrower
    // than the rest. The minimum height leaves out small pictures whose names also begin with
    // "icon_".
    const auto icons = [&] {
        std::vector<ShownItem> shown;
        for (const ShownItem& item : look())
            if (item.image.starts_with("icon_") && item.box.height > 100) shown.push_back(item);
        return shown;
    };
    // Measured before the first drag, when the grid stands at its starting place, and used as the
    // full width from then on.
    const float whole = icons().front().box.width;
    const float y = GetParam().height / 2;
    // Short and long drags both ways, with and without a fling.
    for (const float by : {-130.0f, -420.0f, 90.0f, -700.0f, 260.0f}) {
        drag({600, y}, {600 + by, y});
        wait(2);
        // Without this, a grid dragged out of view would pass, since the loop below would have
        // nothing to compare.
        ASSERT_FALSE(icons().empty());
        for (const ShownItem& icon : icons())
            EXPECT_NEAR(icon.box.width, whole, 1) << icon.image << " is cut after a drag by " << by;
    }
    // Three moves of 60 take the finger from 700 to 640, 580 and 520, where it lets go without a
    // pause, so the grid is still moving when it is released.
    press({700, y});
    for (int step = 1; step <= 3; ++step) moveTo({700 - 60.0f * step, y});
    release({520, y});
    wait(2);
    for (const ShownItem& icon : icons())
        EXPECT_NEAR(icon.box.width, whole, 1) << icon.image << " is cut after a fling";
    shot(fmt::format("icon-grid-rest-{}x{}", GetParam().width, GetParam().height));
}
INSTANTIATE_TEST_SUITE_P(Sizes, IconGridTest, testing::Values(Size{960, 640}, Size{1280, 720}),
                         [](const testing::TestParamInfo<Size>& size) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ; joining the sides with "x" gives names such as 960x640.
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace pelvaro
