#include "standin/lobby/Pages.h"

#include <fmt/format.h>

#include "standin/Server.h"

namespace pelvaro::standin {
namespace {

constexpr auto kStyle =
    "body{background:#0d1b33;color:#fffdf6;font-size:22px;line-height:1.4;margin:20px 36px}"
    "h1{color:#f6c445;font-size:36px;margin:0 0 10px}h2{color:#ffe9a0;font-size:26px;margin:16px 0 4px}"
    "p{margin:4px 0}a{color:#7cc4ff}";

constexpr struct {
    GameId game;
    const char* deal;
    const char* play;
    const char* win;
} kRules[] = {
    {GameId::TLMN,
     "Từ 2 đến 4 người, mỗi người 13 lá. Lá 3 nhỏ nhất, lá 2 lớn nhất; chất tăng dần: bích, chuồn, rô, cơ.",
     "Đánh lá lẻ, đôi, sám hoặc sảnh. Người sau chặn bằng bộ cùng loại lớn hơn, hoặc bỏ lượt đến hết vòng. "
     "Ba đôi thông, tứ quý và bốn đôi thông chặt được lá 2.",
     "Ai hết bài trước về nhất; những người còn lại chơi tiếp để phân hạng."},
    {GameId::TLMNDemla, "Từ 2 đến 4 người, mỗi người 13 lá, thứ tự bài như Tiến lên miền Nam.",
     "Đánh và chặn bằng lá lẻ, đôi, sám hoặc sảnh. Đôi thông và tứ quý chặt được lá 2.",
     "Ván dừng khi có người hết bài. Mỗi người còn lại trả tiền theo số lá trên tay."},
    {GameId::Xam, "Từ 2 đến 4 người, mỗi người 10 lá. Chỉ so số, không so chất; lá 2 lớn nhất.",
     "Đầu ván bạn có thể báo Sâm. Đánh lá lẻ, đôi, sám hoặc sảnh; tứ quý chặt được lá 2. Đừng để lá 2 lại "
     "sau cùng.",
     "Ai hết bài trước ăn tiền theo số lá còn lại của làng. Báo Sâm mà bị chặn thì phải đền."},
    {GameId::Phom,
     "Từ 2 đến 4 người, mỗi người 9 lá, người đi đầu 10 lá. Phỏm là từ ba lá cùng số, hoặc liên tiếp cùng "
     "chất.",
     "Đến lượt, ăn lá người trước vừa đánh để tạo phỏm, hoặc bốc từ nọc; rồi đánh một lá. Vòng cuối hạ phỏm "
     "và gửi bài.",
     "Ai ít điểm bài lẻ nhất thì thắng. Không còn bài lẻ là ù; không có phỏm nào là móm."},
    {GameId::Chan,
     "Bộ bài 100 quân, mỗi người 19 quân. Chắn là hai quân giống hệt; cạ là hai quân cùng số khác chất.",
     "Đến lượt, ăn quân dưới chiếu hoặc bốc nọc, rồi đánh một quân. Có sẵn ba quân giống quân vừa ra thì "
     "được chíu.",
     "Ù khi cả 20 quân thành chắn và cạ, với ít nhất 6 chắn. Xướng đúng cước để được tính điểm."},
    {GameId::Maubinh, "Từ 2 đến 4 người, mỗi người 13 lá.",
     "Xếp bài thành ba chi 5, 5 và 3 lá. Chi trước phải mạnh hơn chi sau, nếu không là binh lủng.",
     "So từng chi với từng người. Thắng cả ba chi là bắt sập; các bộ mậu binh thắng ngay không cần so."},
    {GameId::Poker, "Mỗi người 2 lá tẩy; 5 lá chung được lật dần giữa bàn.",
     "Có bốn vòng cược. Đến lượt, bạn theo, tố thêm hoặc úp bỏ.",
     "Bộ 5 lá mạnh nhất thắng: thùng phá sảnh, tứ quý, cù lũ, thùng, sảnh, sám, thú, đôi, mậu thầu."},
    {GameId::Xito, "Mỗi người nhận dần 5 lá, trong đó có lá tẩy được giữ kín.",
     "Sau mỗi lần chia là một vòng cược: theo, tố thêm hoặc úp bỏ.",
     "Người có bộ bài mạnh nhất, hoặc người cuối cùng chưa úp, ăn hết tiền cược."},
    {GameId::Lieng, "Từ 2 đến 6 người, mỗi người 3 lá.", "Xem bài rồi lần lượt theo, tố thêm hoặc úp bỏ.",
     "Mạnh nhất là sáp, rồi đến liêng và ảnh. Nếu không ai có, so hàng đơn vị của tổng điểm."},
    {GameId::Bacay, "Mỗi người 3 lá, từ Át đến 9. Một người làm chương.",
     "Đặt cược, nhận bài rồi lật để so với chương.",
     "Điểm là hàng đơn vị của tổng ba lá, tròn chục là 10 điểm. Bằng điểm thì so chất."},
    {GameId::XiDzach, "Mỗi người 2 lá. Lá hình tính 10 điểm; Át tính 1, 10 hoặc 11.",
     "Rút thêm, tối đa 5 lá, để được từ 16 đến 21 điểm. Nhà cái rút sau cùng và xét bài từng người.",
     "Mạnh nhất là xì bàng, rồi xì dzách và ngũ linh; sau đó ai gần 21 hơn thì thắng. Quá 21 là quắc."},
    {GameId::Cotuong, "Hai người, mỗi bên 16 quân: Tướng, Sĩ, Tượng, Xe, Pháo, Mã và Tốt.",
     "Hai bên lần lượt đi một nước. Không được để Tướng bị chiếu, hay để hai Tướng đối mặt.",
     "Thắng khi chiếu bí, hoặc khi đối thủ hết giờ hay xin thua."},
    {GameId::Coup, "Như Cờ tướng, nhưng trừ Tướng, mọi quân đều được úp và xáo trộn.",
     "Quân úp đi theo quân vốn đứng ở vị trí đó, rồi được lật lên. Sĩ và Tượng đã lật được đi khắp bàn.",
     "Thắng khi chiếu bí, hoặc khi đối thủ hết giờ hay xin thua."},
};

}  // namespace

std::string webPage(std::string_view title, std::string_view body) {
    return fmt::format(R"(<!DOCTYPE html><html lang="vi"><head><meta charset="utf-8"><title>{0}</title>)"
                       "<style>{1}</style></head><body><h1>{0}</h1>{2}</body></html>",
                       title, kStyle, body);
}

void servePage(Server& server, const std::string& path, std::string_view title, std::string_view body) {
    server.onWeb(path, [page = webPage(title, body)](const WebRequest&) { return WebReply{page}; });
}

void serveRules(Server& server) {
    std::string index;
    for (const auto& rules : kRules) {
        const std::string path = "/guide/luatchoi/" + getGameRulesPage(rules.game);
        const std::string name = getGameName(rules.game);
        servePage(
            server, path, "Luật chơi " + name,
            fmt::format("<h2>Bắt đầu</h2><p>{}</p><h2>Cách chơi</h2><p>{}</p><h2>Thắng thua</h2><p>{}</p>",
                        rules.deal, rules.play, rules.win));
        index += fmt::format(R"(<p><a href="{}">{}</a></p>)", path, name);
    }
    servePage(server, "/guide/luatchoi.html", "Luật chơi", index);
}

}  // namespace pelvaro::standin
