#pragma once

namespace pelvaro::desktop {

/// How a page looks where it says nothing itself.
inline constexpr char kDefaultStyle[] = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form, address,
article, aside, figure, figcaption, footer, header, main, nav, section { display: block }
head, title, meta, link, style, script, template, iframe, object, [hidden] { display: none }
html { color: #20242c; width: 100% }
body { margin: 16px 24px }
p, ul, ol, dl, pre, blockquote, figure { margin-top: 0.7em; margin-bottom: 0.7em }
h1, h2, h3, h4, h5, h6 { font-weight: bold; margin-top: 0.7em; margin-bottom: 0.4em }
h1 { font-size: 1.7em }
h2 { font-size: 1.35em }
h3 { font-size: 1.15em }
b, strong, th { font-weight: bold }
i, em, cite { font-style: italic }
u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
small, sub, sup { font-size: 0.8em }
sub { vertical-align: sub }
sup { vertical-align: super }
a[href] { color: #1558c0; text-decoration: underline }
center, th, caption { text-align: center }
pre { white-space: pre }
blockquote, dd { margin-left: 2em }
hr { margin: 0.7em 0; border-top: 1px solid #c8ccd4 }
br { display: inline-block }
img { display: inline-block; max-width: 100% }
ul, ol { padding-left: 1.8em }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 0.2em 0.5em; vertical-align: middle }
table[border] td, table[border] th { border: 1px solid #c8ccd4 }
table[border="0"] td, table[border="0"] th { border: none }
)";

}  // namespace pelvaro::desktop
