/*
 * Pushes server events at a screen and checks the handling shared by screens: the text shown, the
 * change to the player's money and the session, and the move to the login screen. One table-driven
 * test covers the simple events, and the others deal with floods of messages, lost connections,
 * running notices and won letters. Notices take their text from a web page that is fetched in the
 * background and kept in the session. Two helpers serve them here: a local host that never
 * answers, and an override that points the web host at it until the end of its scope.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>

#include "core/session/Hosts.h"
#include "core/session/ServerSettings.h"
#include "core/session/model/Format.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/SettingsStore.h"
#include "standin/Server.h"
#include "tests/ui/UiTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using CommonEvents = UiTest;

/// A web host that takes connections and never answers.
class SilentHost {
public:
    // Port 0 lets the system choose a free port, which getsockname can report only after bind. The
    // address is the loopback one, so nothing outside the machine can connect.
    SilentHost() {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener_, SOMAXCONN);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    ~SilentHost() { close(listener_); }

    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    /// The connections made so far, which it takes and keeps waiting; it waits a little for the first.
    int connections() {
        pollfd listening{.fd = listener_, .events = POLLIN};
        // Polls only while no connection has been taken, for at most two seconds; later calls
        // return at once with the current total.
        if (taken_.empty()) poll(&listening, 1, 2000);
        while (true) {
            // The listener does not block, so accept4 fails as soon as the queue is empty, and
            // that ends the loop.
            const int connection = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
            if (connection < 0) return static_cast<int>(taken_.size());
            taken_.push_back(connection);
        }
    }

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int port_ = 0;
    // Holding the descriptors keeps the connections open, so a client sees a host that is slow
    // rather than one that hung up.
    std::vector<int> taken_;
};

/// Makes `host` the web host, for as long as it lives.
class WebHostOverride {
public:
    // The exchange installs the new host and saves the old one in a single step. It runs before
    // the body, so the empty settings are applied with the override already in place.
    explicit WebHostOverride(const std::string& host)
        : before_(std::exchange(HostOverrides::getInstance().web, Endpoint::parse(host))) {
        ServerSettings::getInstance().extractSettingFromJson("{}");
    }
    ~WebHostOverride() {
        // The same order as in the constructor: first the host, then the settings that are applied
        // on top of it.
        HostOverrides::getInstance().web = before_;
        ServerSettings::getInstance().extractSettingFromJson("{}");
    }

private:
    std::optional<Endpoint> before_;
};

// The leading byte 2 marks the packet as the result of a bet; the packet with the list of stakes
// begins with 1 instead.
Packet lodeResult(int result) {
    return Packet(Event::Lode).byte(2).int32(result);
}

TEST_F(CommonEvents, EachShowsItsTextAndMovesTheMoney) {
    struct Case {
        Packet event;
        /// Empty when nothing is shown.
        std::string text;
        // The expected change of the player's money, not the balance; it is negative when the
        // event costs money.
        int money = 0;
        // Whether the screen is told once to redraw the money. It is separate from the amount: a
        // like bonus adds 2000 without a refresh.
        bool refreshes = false;
    };
    // The lottery rows probe the edges of one number. A positive result is a win and is added, 0
    // and -5 are refusals with their own texts, -6 and -10 show nothing, and -11 is an accepted
    // bet that takes 11 from the money. Unknown failure codes such as 7 and -1 fall back to a
    // general text.
    const Case cases[] = {
        {Packet(Event::LikeBonus), "được thưởng 2000$", 2000},
        {Packet(Event::MailRecipientUnknown, "an"), "Người chơi an không tồn tại."},
        {Packet(Event::JoinTableFailure).byte(1), getJoinTableStatusText(1)},
        {Packet(Event::ServerRestart).byte(5), "trong vòng 5 phút"},
        {Packet(Event::CardTopUpLocked).byte(0), "nhiều hơn 0 lần liên tiếp"},
        {Packet(Event::MoneyCredited, 1500), "Admin vừa cộng vào tài khoản của bạn 1.500$.", 1500, true},
        {Packet(Event::MoneyCredited, 1500).byte(1), "1.500$ từ dự đoán BĐ", 1500, true},
        {Packet(Event::CardTopUpSuccess, 20000, 1), "cộng thêm 20000 xu", 20000, true},
        {Packet(Event::TopUpSuccess, 5000, 1).byte(9), "cộng thêm 5000$", 5000, true},
        {Packet(Event::CardTopUpFailure).byte(2), "thẻ đã hết hạn sử dụng"},
        {Packet(Event::CardTopUpFailure).byte(7), "Có lỗi xảy ra"},
        {Packet(Event::CardTopUpFailure).byte(-1), "Có lỗi xảy ra"},
        {Packet(Event::PlainReceiptPurchase, 0), "Không thể hoàn tất Giao dịch Mua"},
        {Packet(Event::StorePurchase, -5, 99), "Bạn vừa mua -5$", -5, true},
        {Packet(Event::BuyItemSuccess, 300), "Bạn đã mua đồ thành công", -300},
        {Packet(Event::BuyItemFailure).byte(2), "Trong kho đã hết hàng"},
        {Packet(Event::BuyItemFailure).byte(3), ""},
        {Packet(Event::ShoppingItemOffer).byte(120).int32(7).int32(100), ""},
        {lodeResult(7000), "Bạn đã thắng xổ số: 7.000$", 7000, true},
        {lodeResult(0), "Đặt số không hợp lệ"},
        {lodeResult(-5), "Đặt tiền cược quá giới hạn"},
        {lodeResult(-6), ""},
        {lodeResult(-10), ""},
        {lodeResult(-11), "Bạn đã đặt cược thành công", -11},
        {Packet(Event::ServerSuggest).bytes(3, 9), "Tên bị cấm"},
        {Packet(Event::ServerSuggest).bytes(5, 3), "đã tồn tài"},
        {Packet(Event::ServerSuggest), ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("event {}: {}", int{test.event.getType()}, test.text));
        // The money adds up from case to case, so the difference is compared.
        const int before = session().getPlayer().money;
        stage().moneyRefreshes = 0;
        push(test.event);
        // An empty text demands a screen without any text at all, which works only because the
        // previous round closed its alert and toast.
        EXPECT_TRUE(test.text.empty() ? texts().empty() : seesPart(test.text));
        EXPECT_EQ(session().getPlayer().money - before, test.money);
        EXPECT_EQ(stage().moneyRefreshes, int{test.refreshes});
        if (test.event.getType() == Packet(Event::PlainReceiptPurchase).getType()) shot("alert");
        if (test.event.getType() == Packet(Event::BuyItemFailure).getType() && !test.text.empty())
            shot("toast");
        // An event may have opened a dialog or a toast, so both are cleared for the next case.
        back();
        stage().getToast().unshow();
    }
}

TEST_F(CommonEvents, SomeOnlyChangeTheSession) {
    // Announces 150 stakes with the values 1 to 150. The last one kept is 100, so the list is cut
    // after its first hundred entries and the rest is dropped.
    Packet stakes = Packet(Event::Lode).byte(1).int32(150);
    for (int stake = 1; stake <= 150; ++stake) stakes.int32(stake);
    // A value is stored beforehand so that the purchase event can be seen to replace it.
    SettingsStore::getInstance().setString("iapKey", "signature");
    for (const Packet& event : {stakes, Packet(Event::KickRight), Packet(Event::InviteKey).byte(42),
                                Packet(Event::StorePurchase, 1)})
        push(event);
    EXPECT_EQ(session().maxLotteryStakes.back(), 100);
    EXPECT_TRUE(session().kickRight);
    EXPECT_EQ(session().socialCheckByte, 42);
    EXPECT_EQ(SettingsStore::getInstance().getString("iapKey"), "defaultvalue");
}

TEST_F(CommonEvents, AFloodOfMessagesOpensAFewDialogsAndTellsEachInTurn) {
    for (const char* text : {"Tin 1", "Tin 2", "Tin 3"}) peer().push(Packet(Event::ServerMessage, text));
    for (int i = 0; i < 2000; ++i) peer().push(Packet(Event::ServerMessage, "Bảo trì"));
    peer().push(Packet(Event::ServerMessage, "Tin 4"));
    // 3 + 2000 + 1 messages make 2004, so 2010 frames allow one frame for each and a few to spare.
    wait(2010 * Engine::kFrameSeconds);
    EXPECT_EQ(findAll<AlertDialog>().size(), AlertQueue::kMostOpen);

    std::vector<std::string> told;
    // The limit of ten ends the loop even if a dialog refuses to close.
    for (int closed = 0; closed < 10 && find<AlertDialog>(); ++closed) {
        told.push_back(find<AlertDialog>()->getText());
        // The 2000 equal messages share one dialog. Its label carries the count, while getText
        // still returns the plain message.
        EXPECT_EQ(sees("Bảo trì\n(×2000)"), told.back() == "Bảo trì");
        if (told.back() == "Bảo trì") shot("alert-repeats");
        back();
        // Gives the queue a frame to open the next waiting message in the place of the closed one.
        frame();
    }
    // Tin 3 lies on top of the dialogs that opened first. Closing it lets the repeated message in
    // and then Tin 4, both above the older ones, so Tin 2 and Tin 1 come last.
    EXPECT_THAT(told, ElementsAre("Tin 3", "Bảo trì", "Tin 4", "Tin 2", "Tin 1"));
}

TEST_F(CommonEvents, ALostConnectionLeavesTheScreenButALoginElsewhereDoesNot) {
    push(Packet(Event::ServerMessage, "Xin chào"));
    // The current screen and its dialog stay as they are after this event; only the login from
    // elsewhere below changes the scene.
    stage().onCustomEvent(Packet(Event::Disconnected));
    frame();
    ASSERT_TRUE(sees("Xin chào"));
    stage().onCustomEvent(Packet(Event::LoggedInElsewhere));
    frame();
    EXPECT_EQ(scene()->getTag(), static_cast<int>(SceneTag::Login));
}

TEST_F(CommonEvents, ANoticeRunsTwiceWithTheTextOfTheEventPageFetchedOnce) {
    // Lets requests still under way finish, and a frame hand over their results, before the stored
    // page is cleared below.
    http::waitUntilIdle();
    frame();
    std::atomic<int> fetches = 0;
    server().onWeb("/metadata/eventhtmls.html", [&](const standin::WebRequest&) {
        ++fetches;
        return standin::WebReply{R"(<p informId="12">Bảo trì lúc nửa đêm</p><p informId="13">Giải đấu</p>)"};
    });
    // With no page stored, the first notice that may be shown has to fetch it.
    session().htmlMetaContent.clear();
    session().paymentsEnabled = false;
    push(Packet(Event::InformPlayer, 12, "khác"));
    EXPECT_TRUE(texts().empty());

    session().paymentsEnabled = true;
    push(Packet(Event::InformPlayer, 13, "khác"));
    push(Packet(Event::InformPlayer, 12, "khác"));
    wait(3);
    shot("marquee");
    wait(7);
    // The text comes from the paragraph whose informId is 12, not from the packet's own text.
    // After ten seconds only the later notice is on screen, and four seconds on its bar has gone.
    EXPECT_THAT(texts(), ElementsAre("Bảo trì lúc nửa đêm"));
    wait(4);
    EXPECT_FALSE(seesImage("black.jpg"));
    // The page is already stored in the session, so this notice finds paragraph 13 without a
    // second fetch.
    push(Packet(Event::InformPlayer, 13, "khác"));
    EXPECT_TRUE(waitForText("Giải đấu"));
    EXPECT_EQ(fetches, 1);
}

TEST_F(CommonEvents, NoticesWaitForASilentNewsHostWithoutHoldingTheFrames) {
    http::waitUntilIdle();
    frame();
    SilentHost silent;
    const WebHostOverride silentNews(silent.host());
    session().htmlMetaContent.clear();
    session().paymentsEnabled = true;
    // The engine's own frames: the test's would wait for the page.
    const auto start = std::chrono::steady_clock::now();
    for (int notice = 0; notice < 5; ++notice) {
        stage().onCustomEvent(Packet(Event::InformPlayer, 12, "khác"));
        Director::getInstance().step(Engine::kFrameSeconds);
    }
    // Generous: each notice used to hold the frames for its fetch's whole time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // Five notices lead to one connection: while a fetch is pending, further notices wait for it
    // instead of starting their own.
    EXPECT_EQ(silent.connections(), 1);
    EXPECT_TRUE(texts().empty());
    // The host will never reply, so the fetch is broken off here rather than left to run into the
    // next test.
    http::abortAll();
}

TEST_F(CommonEvents, LettersAreADialogForTheWinnerAndANoticeForTheOthers) {
    // The packet holds the winner's name, the number of letters and then the letters.
    const auto letters = [](const char* name) {
        return Packet(Event::DropWord, name).byte(2).string("P").string("E");
    };
    push(letters("an"));
    EXPECT_TRUE(waitForText("Chúc mừng an vừa nhận được chữ P E"));

    push(letters(kName));
    EXPECT_TRUE(seesPart("Bạn vừa nhận được chữ P E. Chúc"));
    EXPECT_TRUE(sees("Xem"));
    shot("letters");
    tapText("Thôi");
    // At a table the winner still gets the dialog, but without the button that leads to the
    // letters.
    session().tableId = 3;
    push(letters(kName));
    EXPECT_TRUE(sees("Thôi"));
    EXPECT_FALSE(sees("Xem"));
}

}  // namespace
}  // namespace pelvaro
