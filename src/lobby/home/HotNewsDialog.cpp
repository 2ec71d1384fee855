/*
 * Fetches the news page, turns its numbered texts into items and shows them in a dialog with tabs.
 * requestTodaysPage() downloads and hands the raw texts to the session; the main screen later
 * passes them through HotNews::readAll() and opens the dialog if any item remains. Inside the
 * dialog, selectTab() alone decides which text is shown. The checkbox stores the current day,
 * which the next request compares before it downloads anything.
 */
#include "lobby/home/HotNewsDialog.h"

#include <fmt/format.h>

#include "core/platform/HTMLContentLoader.h"
#include "core/session/Dates.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Text.h"
#include "engine/Http.h"
#include "engine/Random.h"
#include "engine/ScrollView.h"
#include "engine/SettingsStore.h"
#include "ui/Layout.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

/// The day of the month on which the news were switched off.
constexpr char kHiddenDayKey[] = "hotnewsDialog";
constexpr int kLastNewsId = 9;
constexpr int kBonusNewsId = 6;
// Further items stay in items_ but get no tab, and so cannot be reached.
constexpr std::size_t kMaxTabs = 3;

float fontSize() {
    return ui::height(0.04f);
}

}  // namespace

// The result has nine entries whatever the page holds. Missing items must stay as empty texts,
// because readAll() works the id out from the position.
std::vector<std::string> HotNews::readPage(const std::string& page) {
    std::vector<std::string> texts;
    for (int id = 1; id <= kLastNewsId; ++id) texts.push_back(HTMLContentLoader::getNewsInfo(page, id));
    return texts;
}

std::vector<HotNews> HotNews::readAll(const std::vector<std::string>& texts, bool withBonusNews) {
    std::vector<HotNews> items;
    for (int id = 1; id <= std::ssize(texts); ++id) {
        // Position 5 holds id 6, so the bonus item is recognised before its text is looked at.
        if (id == kBonusNewsId && !withBonusNews) continue;
        const auto fields = split(texts[static_cast<std::size_t>(id - 1)], ';');
        // The first field is ignored: "a;Title;Body" gives the title "Title" and the content
        // "Body". An empty or incomplete text has fewer than three fields and is passed over.
        if (fields.size() >= 3) items.push_back({fields[1], fields[2]});
    }
    return items;
}

void HotNewsDialog::requestTodaysPage() {
    if (SettingsStore::getInstance().getInteger(kHiddenDayKey) == getCurrentDate()) return;
    http::Request request;
    // The random number changes the address from one request to the next, so a cache that goes by
    // address is unlikely to answer with an old page.
    request.url = newsUrl(fmt::format("/metadata/ios_newshtml.html?time={}",
                                      chance::between(0, std::numeric_limits<int>::max())));
    SessionManager& session = SessionManager::getInstance();
    // The page is read where it was downloaded: a large one would take the frames' time.
    http::send(
        request, session,
        [](const http::Response& response) {
            // A failed download gives an empty list, from which readAll() makes no items.
            return response.succeeded() ? HotNews::readPage(response.body) : std::vector<std::string>();
        },
        [&session](std::vector<std::string> news) { session.onLoadHotNewsHTML(std::move(news)); });
}

HotNewsDialog::HotNewsDialog(std::vector<HotNews> items)
    : BaseDialog("bg_bonus.png", 1.8f * ui::height(0.7f), ui::height(0.7f)), items_(std::move(items)) {
    addTextArea();
    addTabs();
    addBottomRow();
    // Has to come last, as it uses the tabs, the label and the scroll view built above. It also
    // needs at least one item, or there would be no first tab.
    selectTab(0);
}

// Both axes count in panel heights. The panel is 1.8 times as wide as it is high, so its sides lie
// at x = -0.9 and 0.9.
Vec2 HotNewsDialog::onPanel(float x, float y) const {
    return ui::center() + Vec2{x, y} * getPanel().height;
}

void HotNewsDialog::addTextArea() {
    auto frame = ui::picture(*this, "textview_news_bg.png")
                     .fitHeight(0.7f * getPanel().height)
                     .at(onPanel(0.18f, 0.05f));
    const Rect box = frame->getBoundingBox();
    // The frame's edge is 18 units wide in the unscaled picture, so it is scaled with the picture
    // to keep the text inside it.
    const float border = 18 * frame->getScale();
    scroll_ = add(ScrollView::create({box.width - 2 * border, box.height - 2 * border}))
                  .at(box.x + border, box.y + border);
    text_ = ui::paragraph(scroll_->getContainer(), "", fontSize(), scroll_->getViewSize().width, Align::Left)
                .anchor(0, 0);
}

void HotNewsDialog::addTabs() {
    const float height = 0.2f * getPanel().height;
    const float width = height * 100 / 53;
    for (std::size_t i = 0; i < std::min(items_.size(), kMaxTabs); ++i) {
        // The tabs' centres are at 0.3, 0.1 and -0.1. Each tab is 0.2 high, so they touch without
        // overlapping.
        const Vec2 place = onPanel(-0.7f, 0.3f - 0.2f * static_cast<float>(i));
        tabs_.push_back(add(MenuItemToggle::create({"title_newitems.png", "title_newitems_pressed.png"},
                                                   [this, i] { selectTab(i); }))
                            .stretch(width, height)
                            .at(place));
        auto title = ui::paragraph(*this, items_[i].title, fontSize(), 0.8f * width)
                         .at(place + Vec2{0.05f * width, 0});
        // Only a title too tall for its tab is shrunk; shorter ones keep the common font size.
        if (title->getContentSize().height > 0.8f * height) title.fitHeight(0.8f * height);
    }
}

void HotNewsDialog::addBottomRow() {
    auto close = add(CommonButton::create("Đóng", [this] { closeCallback(); }));
    const float y = getPanel().y + 0.6f * close->getHeight();
    close.at(onPanel(0.4f, 0).x, y);
    hideToday_ = add(MenuItemToggle::create({"LoginCheckbox.png", "LoginCheckboxSelected.png"},
                                            [this] { unshowCallback(); }))
                     .fitHeight(ui::height(0.1f))
                     .at(onPanel(-0.5f, 0).x, y);
    ui::label(*this, "Không hiển thị", fontSize()).anchor(0, 0.5f).at(onPanel(-0.42f, 0).x, y);
}

void HotNewsDialog::resetTabState() {
    for (const auto& tab : tabs_) tab->setSelectedIndex(0);
}

void HotNewsDialog::selectTab(std::size_t tab) {
    // Clearing all tabs and then setting one leaves exactly one lit, whatever state the tap itself
    // left the touched tab in.
    resetTabState();
    tabs_[tab]->setSelectedIndex(1);
    text_->setString(items_[tab].content);
    correctTabNewsOffset();
}

void HotNewsDialog::correctTabNewsOffset() {
    // Reads the size of the text as it is now, so selectTab() must set the string first.
    scroll_->setContainerSize(text_->getContentSize());
}

void HotNewsDialog::closeCallback() {
    removeFromParent();
}

void HotNewsDialog::unshowCallback() {
    const bool ticked = hideToday_->getSelectedIndex() == 1;
    // Saved at the tick, not on closing. Unticking stores -1, which no day of the month equals, so
    // the news are requested again.
    SettingsStore::getInstance().setInteger(kHiddenDayKey, ticked ? getCurrentDate() : -1);
}

}  // namespace pelvaro
