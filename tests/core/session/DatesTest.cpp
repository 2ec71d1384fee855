/*
 * Checks that dates are parsed, moved by days and written in local time: two days after 28
 * February is 1 March in the leap year 2024.
 */
#include "core/session/Dates.h"

#include "engine/Clock.h"
#include "tests/support/ServicesTest.h"

namespace pelvaro {
namespace {

using DatesTest = ServicesTest;

TEST_F(DatesTest, DatesAreReadShiftedAndWrittenInLocalTime) {
    constexpr char kFormat[] = "%d/%m/%Y %H:%M:%S";
    const std::int64_t millis = parseDate("28/02/2024 08:30:15", kFormat);
    EXPECT_EQ(formatDate(getOffsetDate(millis / 1000, 2), kFormat), "01/03/2024 21:00:00");
    EXPECT_EQ(formatDate(INT64_MAX, kFormat), "");

    wallclock::set(millis);
    // In minutes this is 40320 + 46080 + 510 = 86910; the 15 seconds are dropped.
    EXPECT_EQ(getCurrentTime(), 28 * 1440 + 46080 + 8 * 60 + 30);
}

}  // namespace
}  // namespace pelvaro
