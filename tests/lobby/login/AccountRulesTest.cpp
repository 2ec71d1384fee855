/*
 * Checks account and icon rules by calling them directly, without a client or a server. Only the
 * date texts depend on outside state, the wall clock, which their test sets first.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "lobby/login/AccountChecks.h"
#include "lobby/login/AccountInfoTableCell.h"
#include "lobby/login/LobbyIcons.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

// Where an input has several faults, the table fixes which is told first: "admin" with two
// different passwords hears of the passwords, not of the name. An empty text means no problem.
TEST(AccountChecks, ARegistrationIsToldItsFirstProblem) {
    // One character more than the 20 that the messages speak of, for the name and the password
    // alike.
    const std::string tooLong(21, 'a');
    // A space is judged differently in each field: "l an" passes as a name while "abc 123" fails
    // as a password. Nor does it disguise a prohibited name, as "Ad min_1" shows.
    const std::array<std::string, 4> cases[] = {
        {"", "", "x", "Bạn phải nhập tên tài khoản"},
        {"đ ê", "", "", "Tên đăng nhập chỉ được chứa các ký tự a -> z, A -> Z, 0 -> 9 hoặc _"},
        {"lan", "", "x", "Bạn phải nhập mật khẩu"},
        {"admin", "a", "b", "Mật khẩu không khớp"},
        {tooLong, "a", "a", "Tên đăng nhập phải nhỏ hơn 20 kí tự"},
        {"Ad min_1", "a", "a", account::kNameProhibited},
        {"lan", "abc12", "abc12", "Mật khẩu phải có độ dài tối thiểu là 6 kí tự"},
        {"lan", tooLong, tooLong, "Mật khẩu phải có độ dài nhỏ hơn 20 kí tự"},
        {"lan", "abc 123", "abc 123", "Mật khẩu chỉ được chứa các ký tự:\na -> z, A -> Z, 0 -> 9 hoặc _"},
        {"l an", "abc123", "abc123", ""},
    };
    for (const auto& [name, password, retyped, problem] : cases)
        EXPECT_EQ(account::checkRegistration(name, password, retyped), problem) << name << " / " << password;
}

TEST(LobbyIcons, DropsWhatCannotBeShownAndEvensTheCount) {
    using enum GameId;
    // The repeated Phom, the unknown 30 and None fall out. Two icons remain, with the notices at
    // index 1.
    const auto repeated = LobbyIcons::build({Phom, Phom, GameId{30}, None, ThongBao}, true);
    EXPECT_THAT(repeated.ids, ElementsAre(Phom, ThongBao));
    EXPECT_EQ(repeated.noticesPosition, 1);
    // Soccer and Lode are dropped in both calls, but the order of the rest differs: three entries
    // end with Phom before Guild, four leave Guild in front.
    EXPECT_THAT(LobbyIcons::build({Soccer, Guild, Phom}, false).ids, ElementsAre(Phom, Guild));
    EXPECT_THAT(LobbyIcons::build({Soccer, Lode, Guild, Phom}, false).ids, ElementsAre(Guild, Phom));

    // A lone Shop does not leave an empty grid: 18 icons take its place. The position -1 says that
    // the notices are not among them.
    const auto unpaid = LobbyIcons::build({Shop}, false);
    EXPECT_EQ(unpaid.ids.size(), 18);
    EXPECT_EQ(unpaid.noticesPosition, -1);
}

TEST(SavedAccountRow, NamesTodayAndYesterdayAcrossAMonthsEnd) {
    // tm_mon counts from 0, so 1 is February, whereas getMonthDay() counts months from 1 and is
    // asked about 2.
    std::tm firstOfFebruary{.tm_hour = 12, .tm_mday = 1, .tm_mon = 1, .tm_year = 125};
    // mktime() gives seconds and the clock is set in milliseconds.
    wallclock::set(std::int64_t{std::mktime(&firstOfFebruary)} * 1000);
    EXPECT_EQ(AccountInfoTableCell::getMonthDay(2, 1), "Hôm nay");
    // The last day of January is yesterday here, which comparing day numbers within one month
    // would miss. The impossible month 99 is printed as it comes.
    EXPECT_EQ(AccountInfoTableCell::getMonthDay(1, 31), "Hôm qua");
    EXPECT_EQ(AccountInfoTableCell::getMonthDay(1, 29), "29 th 1");
    EXPECT_EQ(AccountInfoTableCell::getMonthDay(99, 5), "5 th 99");
    EXPECT_EQ(AccountInfoTableCell::getMinHour(9, 5), "9:05");
}

}  // namespace
}  // namespace pelvaro
