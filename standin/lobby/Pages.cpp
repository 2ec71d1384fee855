/*
 * Wraps HTML fragments into whole pages and registers them with the server, among them the rules
 * of the games. webPage() builds the document, servePage() keeps the finished text behind a path,
 * and serveRules() runs through kRules once to register a page for each entry while it gathers the
 * index that links to them. The other lobby features use servePage() for their own pages.
 * Everything is put together at registration, so a request only returns stored text.
 */
#include "standin/lobby/Pages.h"

#include <fmt/format.h>

#include "standin/Server.h"

namespace pelvaro::standin {
namespace {

/// Each game's rules as a player reads them before a first hand: what is dealt, how a turn goes, who wins.
struct Rules {
    // Gives both the page's file name and the name shown to the player, so neither is written in
    // the table.
    GameId game;
    // The heading in the index under which the game is listed. serveRules() compares it with that
    // of the entry before.
    const char* family;
    // This and the next two fields are HTML fragments with their own paragraph tags. They go into
    // the page unchanged, so markup such as strong works in them.
    const char* deal;
    const char* play;
    const char* win;
};

// The order here is the order of the index, and entries of one family must stand together: a game
// placed apart from its family would start a second heading with the same name. As it stands there
// are three headings, with five, six and two games. The numbers in the texts, such as hand sizes
// and payouts, are written by hand and not taken from the code that deals the games, so a change
// of rules there has to be repeated here.
constexpr Rules kRules[] = {
    {GameId::TLMN, "Bài đánh",
     "<p>Từ 2 đến 4 người, mỗi người 13 lá. Thứ tự từ nhỏ đến lớn: 3, 4, 5, 6, 7, 8, 9, 10, J, Q, K, A, 2. "
     "Cùng số thì so chất: bích nhỏ nhất, rồi chuồn, rô, cơ lớn nhất.</p>",
     "<p>Ván đầu, người cầm 3 bích đi trước; các ván sau, người thắng ván trước đi trước. Đến lượt, bạn đánh "
     "một bộ: lá lẻ, đôi, sám (ba lá cùng số) hoặc sảnh (từ ba lá liền nhau, không có lá 2). Người sau phải "
     "chặn bằng bộ cùng loại, cùng số lá và lớn hơn, hoặc bỏ lượt. Khi mọi người đều bỏ lượt, người đánh sau "
     "cùng được đi bộ mới.</p>"
     "<p><strong>Chặt:</strong> ba đôi thông chặt được một lá 2; tứ quý chặt được một lá 2, đôi 2 và ba đôi "
     "thông; bốn đôi thông chặt được cả tứ quý.</p>",
     "<p>Ai hết bài trước về nhất, những người còn lại đánh tiếp để xếp nhì, ba, bét. Chia bài mà có tứ quý "
     "2, "
     "sảnh rồng (từ 3 đến A), năm đôi thông hoặc sáu đôi là tới trắng, thắng ngay.</p>"},
    {GameId::TLMNDemla, "Bài đánh",
     "<p>Từ 2 đến 4 người, mỗi người 13 lá, thứ tự bài và chất như Tiến lên miền Nam.</p>",
     "<p>Đánh và chặn bằng lá lẻ, đôi, sám hoặc sảnh như Tiến lên; ba đôi thông và tứ quý chặt được lá "
     "2.</p>",
     "<p>Ván dừng ngay khi có người hết bài. Mỗi người còn lại trả người thắng theo số lá còn trên tay; chưa "
     "đánh "
     "được lá nào là cóng và phải trả nặng hơn. Bị chặt 2 thì trả thêm cho người chặt.</p>"},
    {GameId::Xam, "Bài đánh",
     "<p>Từ 2 đến 4 người, mỗi người 10 lá. Sâm chỉ so số, không so chất; lá 2 lớn nhất, lá 3 nhỏ nhất.</p>",
     "<p>Đầu ván, ai tin mình sẽ đi hết bài mà không bị chặn có thể báo Sâm. Đến lượt, đánh lá lẻ, đôi, sám "
     "hoặc sảnh; người sau chặn bằng bộ cùng loại lớn hơn hoặc bỏ lượt. Tứ quý chặt được lá 2. Lá cuối cùng "
     "không được là lá 2.</p>",
     "<p>Ai hết bài trước thắng, mỗi người thua trả theo số lá còn lại. Báo Sâm thành công thì ăn gấp của "
     "tất cả; "
     "báo Sâm mà bị chặn thì phải đền cho cả làng.</p>"},
    {GameId::Phom, "Bài đánh",
     "<p>Từ 2 đến 4 người, mỗi người 9 lá, người đi đầu 10 lá; phần còn lại làm nọc. Phỏm là ba lá trở lên "
     "cùng số, hoặc ba lá trở lên liền nhau cùng chất.</p>",
     "<p>Đến lượt, bạn ăn lá người trước vừa đánh nếu nó tạo được phỏm, hoặc bốc một lá từ nọc, rồi đánh ra "
     "một "
     "lá. Sau bốn vòng, mọi người hạ phỏm và gửi những lá hợp vào phỏm của người khác.</p>",
     "<p>Ai có tổng điểm bài lẻ nhỏ nhất thì về nhất (A là 1 điểm, J, Q, K là 11, 12, 13). Hạ hết bài là ù, "
     "thắng cả ván; không có phỏm nào là móm, về bét.</p>"},
    {GameId::Chan, "Bài đánh",
     "<p>Bộ bài 100 quân thuộc ba hàng Văn, Vạn, Sách, từ nhị đến cửu, cùng bốn quân Chi chi. Mỗi người 19 "
     "quân, nhà cái 20 quân. Chắn là hai quân giống hệt nhau; cạ là hai quân cùng số khác hàng.</p>",
     "<p>Đến lượt, bạn ăn quân trên chiếu nếu nó thành chắn hay cạ với bài trên tay, hoặc bốc nọc, rồi đánh "
     "ra "
     "một quân. Có sẵn ba quân giống quân vừa ra thì được chíu.</p>",
     "<p>Ù khi toàn bộ bài thành chắn và cạ, trong đó có ít nhất sáu chắn. Người ù xướng cước; xướng đúng "
     "thì "
     "được tính tiền theo cước, xướng sai là xướng láo và phải đền.</p>"},
    {GameId::Maubinh, "Bài so", "<p>Từ 2 đến 4 người, mỗi người 13 lá.</p>",
     "<p>Xếp bài thành ba chi: chi đầu 5 lá, chi giữa 5 lá, chi cuối 3 lá. Chi đầu phải mạnh hơn chi giữa, "
     "chi "
     "giữa mạnh hơn chi cuối; xếp sai là binh lủng và thua cả ba chi. Hết giờ xếp, bài được lật để so.</p>",
     "<p>Mỗi chi được so với chi tương ứng của từng người, thắng một chi ăn một lần tiền cược; sám cô ở chi "
     "cuối ăn 6 lần, cù lũ ở chi giữa 4 lần, tứ quý 16 lần ở chi giữa và 8 lần ở chi đầu, thùng phá sảnh 20 "
     "lần ở chi giữa và 10 lần ở chi đầu. Có sẵn sảnh rồng, năm đôi một sám, lục phé bôn, ba thùng hoặc ba "
     "sảnh là mậu binh, thắng "
     "ngay không cần so.</p>"},
    {GameId::Poker, "Bài so",
     "<p>Từ 2 đến 6 người. Mỗi người nhận 2 lá tẩy úp; năm lá chung được lật dần giữa bàn: ba lá, rồi một "
     "lá, "
     "rồi một lá nữa.</p>",
     "<p>Có bốn vòng cược: sau khi chia tẩy và sau mỗi lần lật bài chung. Đến lượt, bạn theo, tố thêm, xem "
     "(khi chưa ai tố) hoặc úp bỏ.</p>",
     "<p>Còn lại từ hai người thì lật bài: ai ghép được bộ 5 lá mạnh nhất từ 2 lá tẩy và 5 lá chung thì ăn "
     "hết "
     "tiền cược. Từ mạnh đến yếu: thùng phá sảnh, tứ quý, cù lũ, thùng, sảnh, sám, thú, đôi, mậu thầu.</p>"},
    {GameId::Xito, "Bài so",
     "<p>Từ 2 đến 6 người. Mỗi người nhận hai lá đầu, một lá úp làm tẩy giữ kín và một lá ngửa; sau đó nhận "
     "thêm từng lá ngửa cho đến đủ 5 lá.</p>",
     "<p>Sau mỗi lần chia là một vòng cược, người có bài ngửa mạnh nhất nói trước: theo, tố thêm hoặc úp "
     "bỏ.</p>",
     "<p>Người cuối cùng chưa úp bỏ, hoặc người có bộ 5 lá mạnh nhất khi lật tẩy, ăn hết tiền cược. Thứ tự "
     "bộ "
     "bài như Poker.</p>"},
    {GameId::Lieng, "Bài so", "<p>Từ 2 đến 6 người, mỗi người 3 lá.</p>",
     "<p>Mỗi người đặt tiền cược vào giữa bàn rồi xem bài. Đến lượt, bạn theo, tố thêm hoặc úp bỏ.</p>",
     "<p>Mạnh nhất là sáp (ba lá cùng số), rồi đến liêng (ba lá liền nhau) và ảnh (ba lá J, Q, K). Không ai "
     "có "
     "thì so điểm: hàng đơn vị của tổng ba lá, 9 điểm là cao nhất. Bằng nhau thì so lá lớn nhất.</p>"},
    {GameId::Bacay, "Bài so",
     "<p>Từ 2 đến 6 người, mỗi người 3 lá từ Át đến 9 (Át là 1 điểm). Chủ bàn làm chương.</p>",
     "<p>Đặt cược trước khi chia, nhận bài rồi lật để so với chương.</p>",
     "<p>Điểm là hàng đơn vị của tổng ba lá, tròn chục là 10 điểm, cao nhất. Ai cao điểm hơn chương thì "
     "thắng "
     "khoản cược. Bằng điểm thì so lá lớn nhất của mỗi bên: rô lớn nhất, rồi cơ, bích, chuồn; cùng chất thì "
     "Át "
     "lớn nhất.</p>"},
    {GameId::XiDzach, "Bài so",
     "<p>Từ 2 đến 6 người, mỗi người 2 lá; chủ bàn làm nhà cái. Lá 2 đến 10 tính theo số, J, Q, K tính 10 "
     "điểm, Át tính 1, 10 hoặc 11 tùy lợi.</p>",
     "<p>Lần lượt rút thêm, tối đa 5 lá, để được ít nhất 16 điểm mà không quá 21. Nhà cái rút sau cùng rồi "
     "xét "
     "bài từng người.</p>",
     "<p>Mạnh nhất là xì bàng (hai Át), rồi xì dzách (Át với một lá 10 điểm) và ngũ linh (5 lá không quá "
     "21). "
     "Sau đó ai gần 21 hơn thì thắng. Quá 21 là quắc và thua, trừ khi nhà cái cũng quắc.</p>"},
    {GameId::Cotuong, "Cờ",
     "<p>Hai người, mỗi bên 16 quân: một Tướng, hai Sĩ, hai Tượng, hai Xe, hai Pháo, hai Mã và năm Tốt.</p>",
     "<p>Bên đỏ đi trước, hai bên lần lượt đi một nước. Tướng và Sĩ ở trong cung, Tượng không qua sông, Mã "
     "đi "
     "chữ nhật và bị cản chân, Pháo ăn quân phải nhảy qua đúng một quân, Tốt qua sông được đi ngang. Không "
     "được "
     "để Tướng bị chiếu, hay để hai Tướng nhìn mặt nhau.</p>",
     "<p>Thắng khi chiếu bí Tướng đối phương, hoặc khi đối thủ hết giờ hay xin thua. Hai bên đồng ý thì "
     "hòa.</p>"},
    {GameId::Coup, "Cờ",
     "<p>Như Cờ tướng, nhưng trừ hai Tướng, mọi quân đều được úp và xáo trộn trên các vị trí ban đầu.</p>",
     "<p>Quân úp đi theo luật của quân vốn đứng ở vị trí đó, và được lật lên sau nước đi đầu tiên. Sĩ và "
     "Tượng "
     "đã lật được đi khắp bàn. Chủ bàn chọn có lật quân bị ăn hay không.</p>",
     "<p>Thắng khi chiếu bí Tướng đối phương, hoặc khi đối thủ hết giờ hay xin thua.</p>"},
};

}  // namespace

// The title goes to the web view's header, so the page does not repeat it; its look is the client's own.
std::string webPage(std::string_view title, std::string_view body) {
    // Both values are inserted as they are, without escaping. The body is meant to be HTML, and a
    // title with an ampersand or an angle bracket has to arrive already written as an entity.
    // Braces in either are harmless, since fmt reads placeholders only in the format string. The
    // charset is stated because the texts are Vietnamese in UTF-8, which a web view might
    // otherwise read in another encoding.
    return fmt::format(R"(<!DOCTYPE html><html lang="vi"><head><meta charset="utf-8"><title>{}</title>)"
                       "</head><body>{}</body></html>",
                       title, body);
}

void servePage(Server& server, const std::string& path, std::string_view title, std::string_view body) {
    // The page is built once, here, and the handler owns it. The views passed in need to live only
    // until this call returns, which lets callers pass temporaries, as serveRules() does with its
    // formatted bodies. It also means that later changes to a title or body do not show until the
    // path is registered again.
    server.onWeb(path, [page = webPage(title, body)](const WebRequest&) { return WebReply{page}; });
}

// One pass does both jobs, so a new entry in kRules gets its page and its link without any further
// change. The index is registered last because it is complete only after the loop.
void serveRules(Server& server) {
    std::string index = "<p>Chọn một trò để xem cách chơi.</p>";
    // Starts empty, which differs from every family in the table, so the first entry always gets a
    // heading. Later it views a string literal from kRules, which lasts as long as the program.
    std::string_view family;
    for (const Rules& rules : kRules) {
        // The page and its link in the index share this one string and cannot drift apart. It
        // starts with a slash so that the link resolves from the root of the host, wherever the
        // page that shows it lies.
        const std::string path = "/guide/luatchoi/" + getGameRulesPage(rules.game);
        const std::string name = getGameName(rules.game);
        // The three texts fill the headings for the preparation, the play and the result, in this
        // order. All three have the same type, so the compiler would not notice two of them
        // swapped.
        servePage(server, path, "Luật chơi " + name,
                  fmt::format("<h2>Chuẩn bị</h2>{}<h2>Cách chơi</h2>{}<h2>Thắng thua</h2>{}", rules.deal,
                              rules.play, rules.win));
        // One side is a string_view, so this compares the characters and not the addresses of the
        // literals. TLMNDemla after TLMN has the same family and adds just a link; Maubinh after
        // Chan opens a new heading.
        if (rules.family != family)
            index += fmt::format("{}<h3>{}</h3><nav>", family.empty() ? "" : "</nav>", family = rules.family);
        index += fmt::format(R"(<a href="{}">{}</a>)", path, name);
    }
    // The nav of the last family is still open after the loop, and this closes it.
    servePage(server, "/guide/luatchoi.html", "Luật chơi", index + "</nav>");
}

}  // namespace pelvaro::standin
