#pragma once

#include <cstdint>
#include <string>

// Calendar dates in the local time zone. Times count from 1970.
namespace pelvaro {

/// `format` is strftime's. Empty when the time has no date or the text would pass 79 bytes.
std::string formatDate(std::int64_t seconds, const std::string& format);
/// In milliseconds. `format` is strptime's; the fields that it does not set come from the current UTC time.
std::int64_t parseDate(const std::string& text, const std::string& format);
/// 21:00, when a lottery day starts, `days` days after the day of `seconds`.
std::int64_t getOffsetDate(std::int64_t seconds, int days);

/// 1 to 31.
int getCurrentDate();
/// 0 to 11.
int getCurrentMonth();
int getCurrentHour();
int getCurrentMin();
/// A count of minutes that grows through the year. Saved account lists hold it.
int getCurrentTime();

}  // namespace pelvaro
