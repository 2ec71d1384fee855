#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/session/Dates.h"
#include "core/session/ScreenFactories.h"
#include "core/session/SessionManager.h"
#include "engine/EditBox.h"
#include "engine/SettingsStore.h"
#include "engine/TableView.h"
#include "lobby/home/GameIconListView.h"
#include "lobby/home/MainScreen.h"
#include "tests/games/Players.h"
#include "tests/games/board/BoardPlayer.h"

namespace pelvaro {
namespace {

/// The player's way through the whole client: every screen that a tile, a button or a back action leads to,
/// their dialogs, and a hand of every game that has a table, each stop saved as a picture.
class Tour : public TableFixture, public testing::WithParamInterface<Size> {
protected:
    Tour() { options().size = GetParam(); }

    /// Saves the stop's picture, and fails it for any asset it asked for that does not exist.
    void stop(const std::string& name, bool picture = true) {
        wait(0.6);
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (picture)
            shot(fmt::format("{}x{}-{}-{:03}-{}", GetParam().width, GetParam().height,
                             test.substr(0, test.find('/')), ++stops_, name));
        const std::vector<std::string> now = missing();
        EXPECT_EQ(now.size(), missingBefore_)
            << fmt::format("at {} these were missing: {}", name, fmt::join(now, ", "));
        missingBefore_ = now.size();
    }

    /// Runs `action` and expects it to lead to the screen called `screen`, where it stops.
    void reach(const std::string& screen, const std::string& name, const std::function<void()>& action,
               bool picture = true) {
        action();
        ASSERT_TRUE(waitUntil([&] { return screenName() == screen; })) << fmt::format(
            "{} leads to {}, not to {}; it shows {}", name, screenName(), screen, fmt::join(texts(), " | "));
        stop(name, picture);
    }

    /// The back key, and the screen that it must lead back to.
    void backTo(const std::string& screen, const std::string& name) {
        reach(
            screen, name, [this] { back(); }, false);
    }

    void toMain(const std::string& name) { backTo("MainScreen", name); }
    /// Back to the main screen, on the panel that shows this text.
    void toMain(const std::string& name, std::string_view panelText) {
        toMain(name);
        EXPECT_TRUE(waitForText(panelText)) << name << " leads back to the wrong panel";
    }

    /// Scrolls the main screen's icons until this one is whole on screen, and taps it.
    void tapTile(GameId id) {
        auto* list = find<TableView>();
        ASSERT_TRUE(list);
        // Each cell is tagged with its icon's id.
        const Node* cell = nullptr;
        for (int index = 0; index < list->getCellCount() && !cell; ++index)
            if (list->cellAtIndex(index)->getTag() == toInt(id)) cell = list->cellAtIndex(index);
        ASSERT_TRUE(cell);
        const float x = std::clamp(
            list->getViewSize().width / 2 - cell->getPosition().x - cell->getContentSize().width / 2,
            list->minContainerOffset().x, list->maxContainerOffset().x);
        list->setContentOffset({x, list->getContentOffset().y});
        wait(0.1);
        tap(*cell);
    }

    static std::string tileName(GameId id) {
        return fmt::format("{}{}", GameIconListView::getIconFileName(id).substr(5),
                           id == GameId::NewMaubinh ? "_new" : "");
    }

    static std::string destinationOf(GameId id) {
        switch (id) {
            case GameId::Xeng: return "XengBitmapScreen";
            case GameId::LotteResult: return "LotteResultScreen";
            case GameId::ThongBao: return "ThongBaoScreen";
            case GameId::LeaderBoard: return "LeaderBoardMainScreen";
            case GameId::Shop: return "ShoppingScreen";
            case GameId::SocialNetwork: return "WebViewScreen";
            case GameId::Event: return "DropWordScreen";
            case GameId::Soccer: return "MainSoccerScreen";
            case GameId::Lode: return "LodeScreen";
            default: return "GameScreen";
        }
    }

    /// The screens and dialogs that open from the one a tile leads to.
    void visitFrom(GameId id) {
        const std::string name = tileName(id);
        switch (id) {
            case GameId::Lode:
                reach("LodeStatisticScreen", name + "-statistics", [this] { tapText("Thống kê"); });
                return backTo("LodeScreen", name + "-statistics-back");
            case GameId::ThongBao:
                reach("WebViewScreen", name + "-notice",
                      [this] { tapText("Chào mừng bạn đến với Pelvaro"); });
                return backTo("ThongBaoScreen", name + "-notice-back");
            default: return;
        }
    }

    /// Closes what is open over the screen, and goes back to the main screen.
    void leave(const std::string& name) {
        for (int dialogs = 0; dialogs < 3 && screenName() != "MainScreen"; ++dialogs) {
            back();
            wait(0.5);
        }
        EXPECT_EQ(screenName(), "MainScreen") << name;
        stop(name, false);
    }

    /// The dialogs that every table shares, and those of the room lobby, once.
    void visitTableDialogs(const std::string& name) {
        for (const char* button : {"btn_setting.png", "btn_chat.png", "btn_payment.png"}) {
            tapImage(button);
            stop(fmt::format("{}-{}", name, std::string_view(button).substr(4, std::strlen(button) - 8)));
            back();
            wait(0.5);
            EXPECT_TRUE(screen<GameBitmapTable>()) << button << " and back leave the table";
        }
    }

    /// A stop in the middle of a hand: nothing starts while its picture is taken, and what moved has come to
    /// rest.
    void stopBetweenMoves(const std::string& name) {
        ASSERT_NO_FATAL_FAILURE(pauseTable());
        ASSERT_TRUE(waitUntil([&] { return boardAtRest(*this); })) << name << " does not come to rest";
        stop(name);
        serverTable().setPaused(false);
    }

    /// Plays by taps until the hand is over.
    void playHand(GameId game, const std::string& name) {
        const Move move = playerOf(game);
        bool middle = false;
        const std::int64_t end = server().now() + 600'000;
        while (serverTable().isPlaying() && server().now() < end && !HasFailure()) {
            wait(0.25);
            if (move) move(*this);
            if (!middle && server().now() > end - 590'000) {
                ASSERT_NO_FATAL_FAILURE(stopBetweenMoves(name + "-playing"));
                middle = true;
            }
        }
        ASSERT_FALSE(serverTable().isPlaying()) << name << " does not end";
        serverTable().setPaused(true);
        ASSERT_TRUE(waitUntil([&] { return !isHandInProgress(table().getGameStatus()); }, 60));
        // Once the alerts of the settlement have played, and each seat's total stands.
        wait(4);
        stop(name + "-settled");
    }

    std::size_t missingBefore_ = 0;
    int stops_ = 0;
};

TEST_P(Tour, EveryScreen) {
    account();
    startAtLoginForm();
    stop("login");
    tapText("Quên mật khẩu?");
    stop("forgot-password");
    back();
    tapText("ĐĂNG KÝ");
    stop("register");
    tapText("ĐĂNG NHẬP");
    const std::vector<EditBox*> boxes = findAll<EditBox>();
    ASSERT_GE(boxes.size(), 2u);
    fill(*boxes[0], kName);
    fill(*boxes[1], kPassword);
    // The day's news have their own stop, further on.
    SettingsStore::getInstance().setInteger("hotnewsDialog", getCurrentDate());
    ASSERT_NO_FATAL_FAILURE(reach("MainScreen", "main", [this] { tapImage("LoginBtnOrange.png"); }));

    // The header.
    tapImage("help_logout_icon.png");
    stop("logout-question");
    tapText("Thôi");
    reach("FriendScreen", "friends", [this] { tapImage("friends_icon.png"); });
    toMain("friends-back");
    tapImage("settings_icon.png");
    stop("settings");
    reach("WebViewScreen", "rules", [this] { tapText("Luật chơi"); });
    toMain("rules-back");
    tapImage("settings_icon.png");
    tapText("Thiết lập tài khoản");
    stop("account-settings");
    back();
    reach("MailboxScreen", "mail", [this] { tapImage("mail_unread.png"); });
    toMain("mail-back");
    reach("ProfileScreen", "profile", [this] { tapImage("header_center.png"); });
    reach("ChooseDefaultAvatarScreen", "avatars", [this] { tapImage("avatar_default1.png"); });
    backTo("ProfileScreen", "avatars-back");
    toMain("profile-back");

    // The footer.
    reach("AddMoneyScreen", "top-up", [this] { tapText("Nạp tiền"); });
    toMain("top-up-back");
    tapText("Tải app(+xu)");
    stop("apps");
    tapText("Tiền thưởng");
    stop("free-gold");
    reach("DailyAchievementScreen", "daily-tasks", [this] { tapText("Nhiệm vụ hàng ngày"); });
    toMain("daily-tasks-back", "Chiếc hộp may mắn");
    tapText("Tiền thưởng");
    reach("FacebookScreen", "social-bonus", [this] { tapText("Lĩnh thưởng Facebook"); });
    tapText("Login facebook");
    ASSERT_TRUE(waitForText("Logout facebook"));
    wait(1);
    reach("FacebookFriendScene", "social-invite",
          [this] { tapText("Mời bạn qua facebook. Nhận ngay 5000$ / 20 lời mời"); });
    backTo("FacebookScreen", "social-invite-back");
    toMain("social-bonus-back", "Chiếc hộp may mắn");
    tapText("Tiền thưởng");
    reach("LuckyBoxScreen", "lucky-box", [this] { tapText("Chiếc hộp may mắn"); });
    toMain("lucky-box-back", "Chiếc hộp may mắn");
    tapText("Home");
    reach("DailyAchievementScreen", "tasks", [this] { tapText("Nhiệm vụ"); });
    toMain("tasks-back", "Tiến lên MN");

    // Every tile, and the screens behind them.
    for (const GameId id : SessionManager::getInstance().getScreenIcons()) {
        // Those two answer with a word or a hand-over to the store, and stay.
        if (id == GameId::Guild || id == GameId::AllGames) continue;
        const std::string name = tileName(id);
        ASSERT_NO_FATAL_FAILURE(reach(destinationOf(id), name, [&] {
            tapTile(id);
            // The crests come one at a time; the stop shows them in.
            if (id == GameId::Soccer) {
                EXPECT_TRUE(waitUntil(
                    [this] { return seesPart("Trận cầu đinh") && !seesImage("soccer_logo_waiting.png"); }));
            }
        }));
        visitFrom(id);
        leave(name + "-back");
    }
    tapTile(GameId::Guild);
    stop("guild");
    EXPECT_TRUE(sees("Chức năng đang được phát triển"));

    // Out, and in again to the day's news.
    tapImage("help_logout_icon.png");
    ASSERT_NO_FATAL_FAILURE(reach("LoginScreen", "logged-out", [this] { tapText("Đồng ý"); }));
    SettingsStore::getInstance().setInteger("hotnewsDialog", -1);
    ASSERT_TRUE(waitForText("LỰA CHỌN TÀI KHOẢN"));
    stop("saved-accounts");
    ASSERT_NO_FATAL_FAILURE(reach("MainScreen", "again", [this] { tapText(kName); }));
    ASSERT_TRUE(waitForText("Đóng"));
    stop("hot-news");
    tapText("Đóng");
    EXPECT_TRUE(waitUntil([&] { return !sees("Không hiển thị"); })) << "the news stay open";
}

TEST_P(Tour, AHandOfEveryGame) {
    account().money = kMoney;
    logIn();
    const auto& tables = ScreenFactories::getInstance().tables;
    for (const auto& [game, factory] : tables) {
        if (!factory) continue;
        const std::string name = tileName(game);
        SCOPED_TRACE(name);
        const int seats = getNumberOfSeats(game);
        setUpTable(game, {.players = seats, .owner = false});
        ASSERT_NO_FATAL_FAILURE(reach("GameScreen", name + "-rooms", [&] { tapTile(game); }));
        if (game == tables.begin()->first) {
            tapImage("spin_down.png");
            stop(name + "-lobby-menu");
            back();
            tapText("NGẪU NHIÊN");
            stop(name + "-stakes");
            tapText("BÌNH DÂN");
            wait(0.5);
        }
        tapImage("button_play.png");
        ASSERT_TRUE(waitForScreen<GameBitmapTable>()) << name << " has no table";
        ASSERT_TRUE(waitUntil([&] { return table().getNumberOfPlayerInTabler() == seats; }, 60));
        stop(name + "-seated");
        if (game == tables.begin()->first) visitTableDialogs(name);
        ASSERT_NO_FATAL_FAILURE(startHand());
        wait(2);
        ASSERT_NO_FATAL_FAILURE(stopBetweenMoves(name + "-dealt"));
        ASSERT_NO_FATAL_FAILURE(playHand(game, name));
        backTo("GameScreen", name + "-left");
        toMain(name + "-back");
    }
}
INSTANTIATE_TEST_SUITE_P(Sizes, Tour, testing::Values(Size{960, 640}, Size{1280, 720}),
                         [](const testing::TestParamInfo<Size>& size) {
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace pelvaro
