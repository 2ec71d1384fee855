#include "core/session/Dates.h"

#include <algorithm>
#include <ctime>

#include "engine/Clock.h"

namespace pelvaro {

std::string formatDate(std::int64_t seconds, const std::string& format) {
    const std::time_t time = seconds;
    std::tm date{};
    if (!localtime_r(&time, &date)) return {};
    char text[80];
    return {text, std::strftime(text, sizeof text, format.c_str(), &date)};
}

std::int64_t parseDate(const std::string& text, const std::string& format) {
    const std::time_t now = wallclock::seconds();
    std::tm date{};
    gmtime_r(&now, &date);
    strptime(text.c_str(), format.c_str(), &date);
    date.tm_isdst = -1;
    return std::int64_t{std::mktime(&date)} * 1000;
}

std::int64_t getOffsetDate(std::int64_t seconds, int days) {
    constexpr int kLotteryDayStartHour = 21;
    constexpr int kFarthestDays = 1'000'000;
    std::tm date = wallclock::localTime(seconds);
    date.tm_mday += std::clamp(days, -kFarthestDays, kFarthestDays);
    date.tm_hour = kLotteryDayStartHour;
    date.tm_min = date.tm_sec = 0;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

int getCurrentDate() {
    return wallclock::localTime().tm_mday;
}
int getCurrentMonth() {
    return wallclock::localTime().tm_mon;
}
int getCurrentHour() {
    return wallclock::localTime().tm_hour;
}
int getCurrentMin() {
    return wallclock::localTime().tm_min;
}

int getCurrentTime() {
    constexpr int kDaysPerMonth = 32;  // longer than any month, so that the count never steps back
    const std::tm now = wallclock::localTime();
    return ((now.tm_mon * kDaysPerMonth + now.tm_mday) * 24 + now.tm_hour) * 60 + now.tm_min;
}

}  // namespace pelvaro
