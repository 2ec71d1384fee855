#include "standin/lobby/Home.h"

#include <fmt/format.h>

#include <algorithm>

#include "standin/account/SignIn.h"
#include "standin/lobby/Pages.h"
#include "standin/sidegames/DropWords.h"

namespace pelvaro::standin {
namespace {

/// One bit for each notice id.
constexpr auto kReadNotices = "notices.read";

struct Notice {
    int id;
    int daysAgo;
    const char* title;
    const char* text;
};

constexpr Notice kNotices[] = {
    {4, 0, "Sự kiện ghép chữ đã bắt đầu",
     "Chơi bài để nhặt chữ rơi. Ghép đủ bộ chữ của tuần là bạn nhận ngay phần thưởng."},
    {3, 2, "Ra mắt Mậu binh phiên bản mới",
     "Xếp bài nhanh hơn, có gợi ý xếp tự động và so chi rõ ràng từng lượt."},
    {2, 6, "Bảo vệ tài khoản của bạn",
     "Ban quản trị không bao giờ hỏi mật khẩu. Hãy đặt mật khẩu riêng trong mục Thiết lập tài khoản."},
    {1, 14, "Chào mừng bạn đến với Pelvaro",
     "Mười bốn trò chơi bài và cờ đang chờ bạn. Đăng nhập mỗi ngày để nhận tiền thưởng."},
};

constexpr auto kHotNews = R"(<html><body>
<p newsId="1">1;Chào xuân;Pelvaro chúc bạn năm mới an khang, vạn sự như ý! Đăng nhập mỗi ngày để nhận tiền thưởng, và đừng quên mở Chiếc hộp may mắn trong mục Tiền thưởng.</p>
<p newsId="2">2;Ghép chữ;Sự kiện ghép chữ đang diễn ra. Chơi bài để nhặt chữ rơi, ghép đủ bộ chữ của tuần để nhận quà lớn.</p>
<p newsId="6">6;Khuyến mãi;Hôm nay nạp tiền được tặng thêm. Hãy xem mức thưởng trên nút Nạp tiền.</p>
<p newsId="7">7;Cao thủ;Bảng xếp hạng tuần mới đã mở. Thắng thật nhiều ván để ghi tên mình lên bảng vàng!</p>
</body></html>)";

bool isUnread(Account& account, const Notice& notice) {
    return (account.numbers[kReadNotices] >> notice.id & 1) == 0;
}

/// Every tile but the second id of Chắn, the favourites first.
std::vector<GameId> allTiles() {
    using enum GameId;
    return {TLMN,        Phom,      Xam,         NewMaubinh, Poker,         Chan,     Lieng, Bacay,  Xito,
            XiDzach,     TLMNDemla, Maubinh,     Cotuong,    Coup,          Xeng,     Event, Soccer, Lode,
            LotteResult, ThongBao,  LeaderBoard, Shop,       SocialNetwork, AllGames, Guild};
}

}  // namespace

Home::Home(Server& server) : Feature(server) {
    server.find<SignIn>().beforeWelcome([](Account&, Welcome& welcome) { welcome.icons = allTiles(); });
    server.on(Request::GetProfile, [this](Client& client, BufferReader&) { sendProfile(client); });
    server.on(Request::GetEventHtml, [this](Client& client, BufferReader&) { listNotices(client); });
    server.on(Request::MarkAsReadEventHtml, [](Client& client, BufferReader& in) {
        const auto* notice = std::ranges::find(kNotices, in.readInt32(), &Notice::id);
        if (notice != std::end(kNotices)) client.account().numbers[kReadNotices] |= 1 << notice->id;
    });
    servePages();
}

// Only the main screen asks, which is how the server learns that a side game was left.
void Home::sendProfile(Client& client) {
    if (!client.isAtTable()) client.screen = Screen::Main;
    Account& account = client.account();
    const auto unreadMail = std::min<std::int64_t>(account.numbers[kUnreadMail], 99);
    const auto unreadNotices = std::ranges::count_if(kNotices, std::bind_front(isUnread, std::ref(account)));
    client.send(Packet(Event::MainProfile)
                    .bytes(unreadMail, account.avatar)
                    .int32(static_cast<int>(unreadNotices))
                    .byte(eventWeek(server_.now())));
}

void Home::listNotices(const Client& client) {
    constexpr std::int64_t kMillisPerDay = 86'400'000;
    Packet out(Event::Notices, static_cast<int>(std::size(kNotices)));
    for (const Notice& notice : kNotices)
        out.int32(notice.id)
            .int64(server_.now() - notice.daysAgo * kMillisPerDay)
            .byte(isUnread(client.account(), notice));
    client.send(out);
}

void Home::servePages() {
    server_.onWeb("/metadata/ios_newshtml.html", [](const WebRequest&) { return WebReply{kHotNews}; });
    server_.onWeb("/metadata/eventhtmls.html", [this](const WebRequest&) {
        std::string body;
        for (const Notice& notice : kNotices)
            body += fmt::format(R"(<p eventTitleId="{0}">{1}</p><p informId="{0}">{1}</p>)"
                                R"(<p eventUrlId="{0}">http://{2}/notices/{0}.html</p>)",
                                notice.id, notice.title, server_.webHost());
        return WebReply{webPage("Thông báo", body)};
    });
    for (const Notice& notice : kNotices)
        servePage(server_, fmt::format("/notices/{}.html", notice.id), notice.title,
                  fmt::format("<p>{}</p>", notice.text));
    servePage(server_, "/fanpage.html", "Cộng đồng Pelvaro",
              "<p>Nơi người chơi gặp gỡ, khoe ván bài đẹp và đón tin sự kiện sớm nhất.</p>");
    serveRules(server_);
}

}  // namespace pelvaro::standin
