/*
 * Serves the main screen: the profile summary with its unread counts, the list of notices, and the
 * web pages behind them. The constructor registers the request handlers and then the pages, so
 * later work starts from a client's or a web request. kNotices feeds the packet, the HTML list and
 * the single pages alike, which keeps their ids in step. Which notices an account has read is held
 * as a bit mask in its numbers; marking sets a bit, and both the profile count and the list test
 * it.
 */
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

// A notice is dated by its age, so its date moves along with the clock. The id names its web page
// and also its bit in the read mask.
struct Notice {
    int id;
    int daysAgo;
    const char* title;
    const char* text;
};

// Ids must be unique and stay between 0 and 30, because marking one as read shifts an int by the
// id. Giving an old id to a new notice would show it as read to those who had read the old one.
constexpr Notice kNotices[] = {
    {4, 0, "Sự kiện ghép chữ đã bắt đầu",
     "<p>Từ hôm nay, mỗi ván bài bạn chơi đều có thể làm rơi một chữ. Chữ rơi được cất vào bộ chữ của tuần; "
     "xem bộ chữ của bạn trong mục Sự kiện ở màn hình chính.</p>"
     "<h2>Ba chặng</h2><p>Sự kiện có ba tuần: Khởi động, Tăng tốc và Về đích, mỗi tuần một bộ chữ. Chữ bạn "
     "đã "
     "có hiện màu vàng, chữ còn thiếu hiện màu xám.</p>"
     "<h2>Phần thưởng</h2><p>Ghép đủ bộ chữ của tuần là nhận thưởng. Người chơi nhận chữ được xướng tên trên "
     "bảng tin chạy của mọi màn hình.</p>"},
    {3, 2, "Ra mắt Mậu binh phiên bản mới",
     "<p>Mậu binh (Mới) đã có trong danh sách trò chơi, bên cạnh bản cũ.</p>"
     "<h2>Có gì mới</h2><p>Chạm hai lá để đổi chỗ cho nhau, và tên bộ bài của từng chi hiện ngay bên chi đó, "
     "nên bạn biết mình có binh lủng hay không trước khi xếp xong.</p>"
     "<h2>So bài</h2><p>Khi hết giờ, các chi được lật và so lần lượt với từng người, có kết quả riêng cho "
     "mỗi "
     "chi.</p>"},
    {2, 6, "Bảo vệ tài khoản của bạn",
     "<p>Ban quản trị không bao giờ hỏi mật khẩu của bạn, dù qua thư trong game, tin nhắn hay điện thoại.</p>"
     "<h2>Nên làm</h2><ul><li>Đặt mật khẩu riêng, không dùng lại ở nơi khác, trong mục Thiết lập tài "
     "khoản.</li>"
     "<li>Liên kết tài khoản để lấy lại được khi đổi máy.</li>"
     "<li>Không cho ai mượn tài khoản, kể cả bạn bè.</li></ul>"
     "<p>Thư của ban quản trị chỉ đến trong mục Thư admin của hộp thư.</p>"},
    {1, 14, "Chào mừng bạn đến với Pelvaro",
     "<p>Mười bốn trò chơi bài và cờ đang chờ bạn: Tiến lên miền Nam, Tiến lên đếm lá, Sâm, Phỏm, Chắn, hai "
     "bản Mậu binh, Poker, Liêng, Xì tố, Ba cây, Xì dzách, Cờ tướng và Cờ úp.</p>"
     "<h2>Bắt đầu thế nào</h2><p>Chọn một trò ở màn hình chính, vào một phòng rồi chạm vào bàn còn chỗ, hoặc "
     "bấm Chơi ngay để được xếp bàn. Luật của từng trò có trong mục Luật chơi.</p>"
     "<h2>Tiền thưởng</h2><p>Đăng nhập mỗi ngày để nhận tiền thưởng, làm nhiệm vụ hằng ngày và mở Chiếc hộp "
     "may mắn trong mục Tiền thưởng.</p>"},
};

// The links repeat notice ids and titles by hand, so they have to follow a change in kNotices.
constexpr auto kCommunity =
    "<p>Nơi người chơi Pelvaro gặp gỡ, khoe ván bài đẹp và đón tin sự kiện sớm nhất.</p>"
    "<h2>Tin mới</h2><nav>"
    R"(<a href="/notices/4.html">Sự kiện ghép chữ đã bắt đầu</a>)"
    R"(<a href="/notices/3.html">Ra mắt Mậu binh phiên bản mới</a>)"
    R"(<a href="/notices/2.html">Bảo vệ tài khoản của bạn</a>)"
    R"(<a href="/guide/luatchoi.html">Luật chơi của mười bốn trò</a>)"
    "</nav>"
    "<h2>Quy tắc chung</h2><ul><li>Lịch sự với mọi người, ở bàn chơi cũng như trong thư.</li>"
    "<li>Không mua bán tài khoản hay tiền trong game.</li>"
    "<li>Không chia sẻ mật khẩu, hay thông tin riêng của người khác.</li></ul>";

// Inside a paragraph the id comes again, then the title and the text, parted by semicolons. None
// of these texts has a semicolon of its own, and new ones should not either.
constexpr auto kHotNews = R"(<html><body>
<p newsId="1">1;Chào xuân;Pelvaro chúc bạn năm mới an khang, vạn sự như ý! Đăng nhập mỗi ngày để nhận tiền thưởng, và đừng quên mở Chiếc hộp may mắn trong mục Tiền thưởng.</p>
<p newsId="2">2;Ghép chữ;Sự kiện ghép chữ đang diễn ra. Chơi bài để nhặt chữ rơi, ghép đủ bộ chữ của tuần để nhận quà lớn.</p>
<p newsId="6">6;Khuyến mãi;Hôm nay nạp tiền được tặng thêm. Hãy xem mức thưởng trên nút Nạp tiền.</p>
<p newsId="7">7;Cao thủ;Bảng xếp hạng tuần mới đã mở. Thắng thật nhiều ván để ghi tên mình lên bảng vàng!</p>
</body></html>)";

bool isUnread(Account& account, const Notice& notice) {
    // The shift binds tighter than the mask. With 24, which is binary 11000, notices 3 and 4 are
    // read, while 24 >> 2 is 6, whose lowest bit is 0, so notice 2 is unread. A value of 0 leaves
    // every notice unread.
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
    // This assigns the whole list, replacing any icons that the welcome already held.
    server.find<SignIn>().beforeWelcome([](Account&, Welcome& welcome) { welcome.icons = allTiles(); });
    server.on(Request::GetProfile, [this](Client& client, BufferReader&) { sendProfile(client); });
    server.on(Request::GetEventHtml, [this](Client& client, BufferReader&) { listNotices(client); });
    server.on(Request::MarkAsReadEventHtml, [](Client& client, BufferReader& in) {
        const auto* notice = std::ranges::find(kNotices, in.readInt32(), &Notice::id);
        // An id from the client is used as a shift only after it was found in the table; an
        // unknown one changes nothing. Setting the bit again has no effect, so repeated requests
        // do no harm.
        if (notice != std::end(kNotices)) client.account().numbers[kReadNotices] |= 1 << notice->id;
    });
    servePages();
}

// Only the main screen asks, which is how the server learns that a side game was left.
void Home::sendProfile(Client& client) {
    if (!client.isAtTable()) client.screen = Screen::Main;
    Account& account = client.account();
    // The count goes out as a byte, so it is capped at 99 instead of wrapping.
    const auto unreadMail = std::min<std::int64_t>(account.numbers[kUnreadMail], 99);
    // std::ref makes the bound call work on the account itself; bind_front would otherwise store a
    // copy of it.
    const auto unreadNotices = std::ranges::count_if(kNotices, std::bind_front(isUnread, std::ref(account)));
    client.send(Packet(Event::MainProfile)
                    .bytes(unreadMail, account.avatar)
                    .int32(static_cast<int>(unreadNotices))
                    .byte(eventWeek(server_.now())));
}

void Home::listNotices(const Client& client) {
    // 24 * 60 * 60 * 1000. It is 64 bits wide because about 25 days of milliseconds already
    // overflow an int.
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
        // A notice gives three paragraphs with the same id: its title twice, under different
        // attributes, and the address of its page. The list is built anew for each request, so the
        // host is asked for at that time.
        for (const Notice& notice : kNotices)
            body += fmt::format(R"(<p eventTitleId="{0}">{1}</p><p informId="{0}">{1}</p>)"
                                R"(<p eventUrlId="{0}">http://{2}/notices/{0}.html</p>)",
                                notice.id, notice.title, server_.webHost());
        return WebReply{webPage("Thông báo", body)};
    });
    // These paths must keep the form used in the list above and in kCommunity, or their links lead
    // nowhere.
    for (const Notice& notice : kNotices)
        servePage(server_, fmt::format("/notices/{}.html", notice.id), notice.title, notice.text);
    servePage(server_, "/fanpage.html", "Cộng đồng Pelvaro", kCommunity);
    serveRules(server_);
}

}  // namespace pelvaro::standin
