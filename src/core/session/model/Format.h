#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers, money, durations and names as the player reads them. Calendar dates are in core/session/Dates.h.
namespace pelvaro {

std::string IntegerToString(int value);
std::string LongToString(long value);
/// Two decimals.
std::string FloatToString(float value);

/// "-1.234.567"
std::string formatNumber(std::int64_t value);
/// "1.234$"
std::string formatMoney(std::int64_t amount);
/// "+500$", "-500$"
std::string formatAlertMoney(std::int64_t amount);
/// Short enough for a seat: "99999", "100K", "100M".
std::string formatAvatarMoney(int amount);
std::string formatPoint(int points);

/// How long ago something was, from the time that has passed since: "2 giờ 5 phút trước".
std::string getRemainingDateString(std::int64_t elapsedMillis);
/// A countdown: "(1N 01:01:01)", "(01:02:05)", "(01:05)".
std::string getRemainingDateStringForSoccer(std::int64_t seconds);

/// Cuts a long name to eight characters and "..".
std::string formatPlayerName(std::string_view name);
/// `index` counts from 0.
std::string getEmotionFileName(int index);
/// Why a table refused the player; empty for a code without a text.
std::string getJoinTableStatusText(std::int8_t code);

}  // namespace pelvaro
