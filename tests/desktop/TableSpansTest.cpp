/*
 * Checks that limitTableSpans lowers a colspan or rowspan above 1000 to 1000 inside a tag, and
 * leaves quotes, spacing, letter case and all other text as they were.
 */
#include "desktop/web/TableSpans.h"

#include <gtest/gtest.h>

namespace pelvaro::desktop {
namespace {

TEST(TableSpansTest, SpansInsideTagsAreCappedAndEverythingElseStaysAsItWas) {
    struct Case {
        const char* html;
        const char* limited;
    };
    // The first number overflows 32 bits, while a long run of zeros before a 7 is still 7, so the
    // count of digits cannot decide. 1000 stays and 1001 does not.
    const Case cases[] = {
        {"<td colspan=29999999999999999>x</td>", "<td colspan=1000>x</td>"},
        {"<TD COLSPAN = \"5000\">", "<TD COLSPAN = \"1000\">"},
        {"<td rowspan='70000' colspan=2>", "<td rowspan='1000' colspan=2>"},
        {"<td colspan=1000 rowspan=0003>", "<td colspan=1000 rowspan=0003>"},
        {"<td colspan=00000000000000000007>", "<td colspan=00000000000000000007>"},
        {"<td colspan=1001>", "<td colspan=1000>"},
        {"<p>colspan=5000</p>", "<p>colspan=5000</p>"},
        {"<td data-colspan=5000>", "<td data-colspan=5000>"},
        {"<td colspan>", "<td colspan>"},
        {"<td colspan=", "<td colspan="},
        {"", ""},
    };
    for (const Case& test : cases) EXPECT_EQ(limitTableSpans(test.html), test.limited) << test.html;
}

}  // namespace
}  // namespace pelvaro::desktop
