/*
 * Builds one row of saved account data: the shortened name, the day and time of the last login,
 * and a delete button. The constructor unpacks the login from a single number of minutes, and
 * `getMonthDay` puts today and yesterday into words. The button reports the full name to the
 * remover and leaves the row itself in place.
 */
#include "lobby/login/AccountInfoTableCell.h"

#include <fmt/format.h>

#include <numeric>

#include "core/session/Dates.h"
#include "core/session/model/Text.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr std::array kMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kLongestName = 15;
constexpr Color kTimeColor{226, 247, 255};

// Adds the lengths of the earlier months to the day: 5 March is 31 + 28 + 5 = 64. A saved month
// must lie in 1 to 12, which `getMonthDay` checks first.
int dayOfYear(int month, int day) {
    return std::accumulate(kMonthLengths.begin(), kMonthLengths.begin() + month - 1, day);
}

std::string shortName(const std::string& name) {
    const std::string start = shorten(name, kLongestName);
    return start == name ? name : start + "..";
}

}  // namespace

AccountInfoTableCell::AccountInfoTableCell(const AccountInfo& account, Weak<IRemoveAccountView> remover)
    : name_(account.name), remover_(std::move(remover)) {
    setContentSize(size());
    const float w = size().width;
    const float h = size().height;
    // The time counts minutes in a calendar where each month has 32 days and starts at day 0.
    // 100207 holds 69 days, so month 69 / 32 + 1 = 3 and day 69 % 32 = 5; the other 847 minutes
    // are 14:07.
    const int days = account.time / (24 * 60);
    const auto addTime = [&](const std::string& text, float y) {
        ui::label(*this, text, 0.35f * h).color(kTimeColor).anchor(1, 0.5f).atFraction(0.83f, y);
    };
    ui::label(*this, shortName(name_), 0.4f * h)
        .color(colors::kYellow)
        .anchor(0, 0.5f)
        .atFraction(0.04f, 0.5f)
        .maxWidth(0.57f * w);
    addTime(getMonthDay(days / 32 + 1, days % 32), 0.68f);
    addTime(getMinHour(account.time / 60 % 24, account.time % 60), 0.3f);
    ui::bar(*this, {0.94f * w, 1}).opacity(70).atFraction(0.5f, 0);
    ui::button(*this, "account_delete_account.png", "account_delete_account_press.png",
               [this] { deleteCallback(); })
        .fitHeight(0.55f * h)
        .anchor(1, 0.5f)
        .atFraction(0.96f, 0.5f);
}

Size AccountInfoTableCell::size() {
    return {ui::height(0.9f), ui::height(0.12f)};
}

std::string AccountInfoTableCell::getMonthDay(int month, int day) {
    if (month >= 1 && month <= std::ssize(kMonthLengths)) {
        // `getCurrentMonth` counts from 0, hence the + 1. On 5 March, 4 March gives 64 - 63 = 1,
        // yesterday; 28 February gives 64 - 59 = 5 and is printed as "28 th 2".
        const int daysAgo = dayOfYear(getCurrentMonth() + 1, getCurrentDate()) - dayOfYear(month, day);
        if (daysAgo == 0) return "Hôm nay";
        if (daysAgo == 1) return "Hôm qua";
    }
    return fmt::format("{} th {}", day, month);
}

std::string AccountInfoTableCell::getMinHour(int hour, int minute) {
    return fmt::format("{}:{:02}", hour, minute);
}

// A remover that no longer exists makes the button do nothing.
void AccountInfoTableCell::deleteCallback() {
    if (remover_) remover_->removeAccount(name_);
}

}  // namespace pelvaro
