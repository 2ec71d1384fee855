#pragma once

namespace pelvaro::desktop {

/// How a page looks where it says nothing itself: a panel of the portal on its night blue, gold headings,
/// and links that read as the gold of the rest of the client.
inline constexpr char kDefaultStyle[] = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, blockquote, center, form, address,
article, aside, figure, figcaption, footer, header, main, nav, section { display: block }
head, title, meta, link, style, script, template, iframe, object, [hidden] { display: none }
html { color: #fffdf6; background-color: #0d1b33; width: 100% }
body { margin: 14px 20px; padding: 6px 22px 14px; background-color: #14264a; border: 1px solid #c9952c;
       border-radius: 16px; line-height: 1.45 }
p, ul, ol, dl, pre, blockquote, figure { margin-top: 0.6em; margin-bottom: 0.6em }
h1, h2, h3, h4, h5, h6 { font-weight: bold; color: #ffd24a; margin-top: 0.8em; margin-bottom: 0.3em }
h1 { font-size: 1.6em; color: #ffe9a0 }
h2 { font-size: 1.3em }
h3 { font-size: 1.1em; color: #ffe9a0 }
b, strong, th { font-weight: bold }
i, em, cite { font-style: italic }
u, ins { text-decoration: underline }
s, del, strike { text-decoration: line-through }
small, sub, sup { font-size: 0.8em }
sub { vertical-align: sub }
sup { vertical-align: super }
a[href] { color: #ffe9a0; text-decoration: none }
nav a[href] { display: block; padding: 0.45em 0.2em; border-bottom: 1px solid #2b4577 }
strong, b { color: #ffe9a0 }
center, th, caption { text-align: center }
pre { white-space: pre }
blockquote, dd { margin-left: 2em }
hr { margin: 0.8em 0; border-top: 1px solid #c9952c }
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
table[border] td, table[border] th { border: 1px solid #2b4577 }
th { color: #ffd24a }
table[border="0"] td, table[border="0"] th { border: none }
)";

}  // namespace pelvaro::desktop
