/*
 * Checks limitNesting, which rewrites a page's HTML so that the tree a parser builds from it stays
 * within fixed limits of depth, of tables inside tables and of length. Short pages are compared
 * with the exact text that must come out. Long and twisted ones go through shapeOf, which measures
 * the tree of the rewritten page, because there the bounds matter and not the wording.
 */
#include "desktop/web/PageNesting.h"

#include <gtest/gtest.h>

#include "tests/support/PageShape.h"

namespace pelvaro::desktop {
namespace {

std::string repeat(std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

TEST(PageNestingTest, APageOfUsualDepthKeepsItsTreeWithEveryElementClosed) {
    struct Case {
        const char* html;
        const char* limited;
    };
    // Ends that HTML leaves implied are written out: in the first case the second p and the div
    // each end the paragraph before them. Stray end tags, quoted '>' signs, scripts and comments
    // pass unchanged. A tag that the end of the page cuts off is dropped, and a '<' that opens no
    // tag becomes an entity.
    const Case cases[] = {
        {"<p>Một<p>Hai<div>Ba</div>", "<p>Một</p><p>Hai</p><div>Ba</div>"},
        {"<ul><li>a<li>b</ul><dl><dt>c<dd>d</dl>",
         "<ul><li>a</li><li>b</li></ul><dl><dt>c</dt><dd>d</dd></dl>"},
        {"<table><tr><td>1<td>2<tr><th>3</table>",
         "<table><tr><td>1</td><td>2</td></tr><tr><th>3</th></tr></table>"},
        {"<a href='x'>một<a href=y>hai</a>", "<a href='x'>một</a><a href=y>hai</a>"},
        {"<b>đậm <i>nghiêng</b> chữ</i>", "<b>đậm <i>nghiêng</i></b> chữ</i>"},
        {"<select><option>1<option>2</select>", "<select><option>1</option><option>2</option></select>"},
        {"<h1>Tên<h2>Phần</h2>", "<h1>Tên</h1><h2>Phần</h2>"},
        {"<html><body class=a><br/><img src='a>b'></body></html>",
         "<html><body class=a><br/><img src='a>b'></body></html>"},
        {"<span title=\"<div>\">x</span></div>", "<span title=\"<div>\">x</span></div>"},
        {"<script>if (a<b) document.write('<div>')</script><style>p > b {}</style>",
         "<script>if (a<b) document.write('<div>')</script><style>p > b {}</style>"},
        {"<!-- <div> --><!DOCTYPE html><?x <div>?>", "<!-- <div> --><!DOCTYPE html><?x <div>?>"},
        {"<div>đứt <a href='", "<div>đứt </div>"},
        {"<svg><circle/><g/></svg>", "<svg><circle/><g/></svg>"},
        {"</td><td>lạc", "</td><td>lạc"},
        {"1 < 2 <3 <", "1 &lt; 2 &lt;3 &lt;"},
        {"", ""},
    };
    for (const Case& test : cases) EXPECT_EQ(limitNesting(test.html), test.limited) << test.html;

    // Elements that pages leave open do not add up.
    const std::string longList = "<ul>" + repeat("<li><p>mục", 500) + "</ul>";
    const std::string longTable = "<table>" + repeat("<tr><td>ô<td>ô", 500) + "</table>";
    // The untouched page is the yardstick: if the 500 open items counted as nested in one another,
    // some would be dropped and the element counts would differ.
    for (const std::string& page : {longList, longTable})
        EXPECT_EQ(shapeOf(limitNesting(page)).elements, shapeOf(page).elements) << page.substr(0, 20);
}

TEST(PageNestingTest, NoPageNestsDeeperThanTheLimitsHoweverItIsWritten) {
    const auto nested = [](std::string_view open, std::string_view close, int times) {
        return repeat(open, times) + "chữ" + repeat(close, times);
    };
    const std::string pages[] = {
        nested("<div>", "</div>", 20000),
        repeat("<div>", 20000),
        nested("<b>", "</b>", 20000),
        nested("<table><tr><td>", "</td></tr></table>", 2000),
        repeat("<table><td>", 2000),
        repeat("<ul><li>", 5000),
        // End tags that the parser ignores, or keeps open what they close.
        repeat("<div><table></div>", 5000),
        repeat("<b><div></b>", 5000),
        repeat("<span><div></span>", 5000),
        // Markup that hides tags from a reader that is less exact than the parser.
        repeat("<!----!><div>-->", 5000),
        repeat("<div =\"><div>\">", 5000),
        "<svg><style>" + repeat("<g>", 5000),
        "<math><mi><style>" + repeat("<div>", 5000),
        repeat("<select><div>", 5000),
        // A '<' of the text meets what follows a tag that is dropped.
        repeat("<table><td>", 3) + repeat("<table><<td>table>", 2000),
        repeat("<table><td>", 3) + repeat("<<td>/table><table><td>", 2000),
    };
    for (const std::string& page : pages) {
        // Measured on the output, so a page passes when the limiter and the parser agree on where
        // its tags are.
        const PageShape shape = shapeOf(limitNesting(page));
        EXPECT_LE(shape.depth, kDeepestParsedPage) << page.substr(0, 30);
        EXPECT_LE(shape.tables, kDeepestTable) << page.substr(0, 30);
    }
    // What lies too deep joins its parent.
    EXPECT_NE(shapeOf(limitNesting(pages[0])).text.find("chữ"), std::string::npos);
}

TEST(PageNestingTest, AHugePageIsCutWithoutSplittingACharacter) {
    // The letter takes three bytes in UTF-8, so the page is over three times the limit, and a cut
    // at a byte count can fall inside a letter.
    const std::string page = "<p>" + repeat("ạ", kLargestPage);
    const std::string limited = limitNesting(page);
    // The 4 is the length of the end tag that is added after the cut.
    EXPECT_LE(limited.size(), kLargestPage + 4);
    EXPECT_TRUE(limited.ends_with("ạ</p>"));
}

}  // namespace
}  // namespace pelvaro::desktop
