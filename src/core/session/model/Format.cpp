#include "core/session/model/Format.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/session/model/Text.h"

namespace pelvaro {
namespace {

struct Duration {
    std::int64_t days, hours, minutes, seconds;
};

/// A negative time counts as none.
Duration splitSeconds(std::int64_t total) {
    total = std::max<std::int64_t>(total, 0);
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

enum class JoinRefusal : std::int8_t {
    TableFull = 1,
    NotEnoughMoney = 2,
    WrongPassword = 4,
    NotRichEnough = 5,
    NotRichEnoughToo = 6,
    NoVipCard = 7,
};

}  // namespace

std::string IntegerToString(int value) {
    return std::to_string(value);
}
std::string LongToString(long value) {
    return std::to_string(value);
}
std::string FloatToString(float value) {
    return fmt::format("{:.2f}", value);
}

std::string formatNumber(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = getLength(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, '.');
    return text;
}

std::string formatMoney(std::int64_t amount) {
    return formatNumber(amount) + "$";
}
std::string formatAlertMoney(std::int64_t amount) {
    return (amount >= 0 ? "+" : "") + formatMoney(amount);
}

std::string formatAvatarMoney(int amount) {
    if (amount < 100'000) return std::to_string(amount);
    if (amount < 100'000'000) return fmt::format("{}K", amount / 1000);
    return fmt::format("{}M", amount / 1'000'000);
}

std::string formatPoint(int points) {
    return fmt::format("{} điểm", points);
}

std::string getRemainingDateString(std::int64_t elapsedMillis) {
    const Duration elapsed = splitSeconds(elapsedMillis / 1000);
    std::string text;
    if (elapsed.days > 0) text += fmt::format("{} ngày ", elapsed.days);
    if (elapsed.hours > 0) text += fmt::format("{} giờ ", elapsed.hours);
    if (elapsed.minutes > 0) text += fmt::format("{} phút ", elapsed.minutes);
    if (text.empty()) text = fmt::format("{} giây ", elapsed.seconds);
    return text + "trước";
}

std::string getRemainingDateStringForSoccer(std::int64_t seconds) {
    const Duration left = splitSeconds(seconds);
    if (left.days > 0)
        return fmt::format("({}N {:02}:{:02}:{:02})", left.days, left.hours, left.minutes, left.seconds);
    if (left.hours > 0) return fmt::format("({:02}:{:02}:{:02})", left.hours, left.minutes, left.seconds);
    return fmt::format("({:02}:{:02})", left.minutes, left.seconds);
}

std::string formatPlayerName(std::string_view name) {
    constexpr int kLongest = 8;
    // Accented letters are wide, so it is the bytes that decide whether a name is long.
    return getLength(name) > kLongest ? shorten(name, kLongest) + ".." : std::string(name);
}

std::string getEmotionFileName(int index) {
    return fmt::format("emo_{}.png", std::int64_t{index} + 1);
}

std::string getJoinTableStatusText(std::int8_t code) {
    switch (JoinRefusal{code}) {
        case JoinRefusal::TableFull: return "Bàn đầy";
        case JoinRefusal::NotEnoughMoney: return "Bạn không có đủ tiền";
        case JoinRefusal::WrongPassword: return "Mật khẩu không đúng";
        case JoinRefusal::NotRichEnough:
        case JoinRefusal::NotRichEnoughToo: return "Bạn phải có trên 200.000$ để chơi trong phòng đại gia";
        case JoinRefusal::NoVipCard: return "Bạn phải có thẻ VIP để chơi trong phòng VIP";
    }
    return {};
}

}  // namespace pelvaro
