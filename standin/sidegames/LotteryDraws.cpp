/*
 * Makes up the lottery results of any day from its date alone, so nothing needs to be stored. The
 * local calendar day seeds a random generator, and the prizes are drawn from it in a fixed order.
 * Players who ask for a result and LotteryBets when it settles tickets therefore see the same
 * numbers.
 */
#include "standin/sidegames/LotteryDraws.h"

#include <ctime>
#include <random>

#include "core/net/wire/Packet.h"

namespace pelvaro::standin {
namespace {

constexpr int kDrawHour = 18;
constexpr int kDrawMinute = 30;
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

/// Each prize of the day: how many numbers, of how many digits.
constexpr std::pair<int, int> kPrizes[] = {{1, 5}, {1, 5}, {2, 5}, {6, 5}, {4, 4},
                                           {6, 4}, {3, 3}, {4, 2}, {1, 2}};

std::tm localDay(std::int64_t millis) {
    const std::time_t seconds = millis / 1000;
    std::tm day{};
    localtime_r(&seconds, &day);
    return day;
}

/// The draw time of that day, in milliseconds.
std::int64_t drawTime(std::tm day) {
    day.tm_hour = kDrawHour;
    day.tm_min = kDrawMinute;
    day.tm_sec = 0;
    // Lets mktime work out whether summer time applies at the draw, instead of keeping the flag of
    // the moment passed in.
    day.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&day)) * 1000;
}

std::string number(std::mt19937& random, int digits) {
    std::string text;
    // Takes digits straight from the engine, whose sequence the C++ standard fixes; the library's
    // distributions may differ between implementations.
    for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
}

}  // namespace

Draw drawOfDay(std::int64_t millis, std::int64_t now) {
    const std::tm day = localDay(millis);
    Draw draw;
    const std::int64_t at = drawTime(day);
    // Callers read a date of 0 as not drawn yet.
    if (at > now) return draw;
    draw.date = at;
    std::mt19937 random(
        static_cast<unsigned>((day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday));
    // All prizes share one generator, so changing the table's order, counts or digits changes the
    // results of past days too.
    for (const auto& [count, digits] : kPrizes) {
        std::vector<std::string> numbers;
        for (int i = 0; i < count; ++i) numbers.push_back(number(random, digits));
        draw.groups.push_back(numbers);
    }
    draw.special = draw.groups[0][0];
    draw.first = draw.groups[1][0];
    // The first two groups now live in their own fields. Seven groups remain, and the last of them
    // is the one that allNumbers leaves out.
    draw.groups.erase(draw.groups.begin(), draw.groups.begin() + 2);
    return draw;
}

Draw latestDraw(std::int64_t now) {
    const Draw today = drawOfDay(now, now);
    // At 10:00 today's draw is still to come, so yesterday's is returned.
    return today.date != 0 ? today : drawOfDay(now - kDaySeconds * 1000, now);
}

namespace {

Packet resultOf(const Draw& draw) {
    Packet reply(Event::LotteResult, draw.date, std::int32_t{0}, draw.special, draw.first);
    for (const auto& group : draw.groups) {
        reply.byte(static_cast<std::int8_t>(group.size()));
        for (const std::string& text : group) reply.string(text);
    }
    return reply;
}

}  // namespace

LotteryDraws::LotteryDraws(Server& server) : Feature(server) {
    server.on(Request::GetLatestLotteResult,
              [this](Client& client, BufferReader&) { client.send(resultOf(latestDraw(server_.now()))); });
    server.on(Request::GetLotteResult, [this](Client& client, BufferReader& in) {
        client.send(resultOf(drawOfDay(in.readInt64(), server_.now())));
    });
}

}  // namespace pelvaro::standin
