/*
 * Shows one day's draw as a scrolling list of prizes and a table of final digits, and lets the
 * player change the day. The constructor builds every label once, with the result labels empty;
 * after the entry transition the latest draw is requested. The buttons and the date picker only
 * send requests. The reply comes to `onCustomEvent`, which decodes it and passes it to
 * `showResult`, and only there do the shown day and the newest known day move on.
 */
#include "sidegames/lottery/LotteResultScene.h"

#include "core/net/requests/SideGameRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/Dates.h"
#include "core/session/SwitchScene.h"
#include "engine/Clock.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "sidegames/lottery/LotteResult.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/kit/CMCryptoUtil.h"
#include "ui/kit/CMLabelTTF.h"
#include "ui/screen/HeaderBar.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

constexpr char kPickedFormat[] = "%d/%m/%Y";
constexpr char kFrame[] = "avatar_border.png";
// Only this middle part stretches when a frame is resized, so the borders and corners keep their
// shape at each size.
const Rect kFrameMiddle{10, 10, 60, 60};

// The order is that of `prizes_`: special prize, first prize, then the groups, so group 1 stands
// in row 2. `showResult` fills the rows by the same indices.
constexpr std::array<const char*, LotteResultScene::kPrizes> kPrizeNames = {
    "Giải đặc biệt", "Giải nhất", "Giải nhì", "Giải ba", "Giải tư", "Giải năm", "Giải sáu", "Giải bảy"};

Placed<Scale9Sprite> frame(Node& parent, float width, float height) {
    auto sprite = Scale9Sprite::create(kFrame, {width, height});
    sprite->setCapInsets(kFrameMiddle);
    return parent.add(sprite);
}

}  // namespace

// `icon_` and `font_` are computed from `band_`, which therefore has to stay declared before them
// in the class. `shownDate_` starts at the device's clock, so the date label has a text and the
// previous button a day to count from before the first reply.
LotteResultScene::LotteResultScene()
    : band_(ui::height(0.125f)),
      icon_(0.8f * band_),
      font_(0.4f * band_),
      rowHeight_(ui::height() / 6 * 0.8f),
      rowFont_(ui::height() / 6 * 0.28f),
      shownDate_(wallclock::seconds()) {
    ui::backdrop(*this);
    addHeader("Kết quả xổ số miền bắc");
    initNavigation();
    initScrollView();
    FacebookLog::logEvent("switchscreen", "screenName", "loderesult");
}

Ref<Scene> LotteResultScene::scene() {
    return make<LotteResultScene>();
}

void LotteResultScene::initNavigation() {
    const float y = ui::height() - 1.5f * band_;
    auto menu = add(Menu::create()).at(0, 0);

    auto today = CommonButton::create("Hôm nay", [this] { todayCallback(); });
    menu->add(today).maxWidth(ui::width(0.18f)).anchor(0, 0.5f).at(ui::width(0.01f), y);
    auto choose = CommonButton::create("Chọn ngày", [this] { selectDateCallback(); });
    menu->add(choose).maxWidth(ui::width(0.18f)).anchor(1, 0.5f).at(ui::width(0.99f), y);
    menu->add(MenuItemImage::create("prev_icon.png", "", [this] { previousCallback(); }))
        .fitHeight(icon_)
        .at(ui::width(0.5f) - 3 * icon_, y);
    next_ = menu->add(MenuItemImage::create("next_icon.png", "", [this] { nextCallback(); }))
                .fitHeight(icon_)
                .at(ui::width(0.5f) + 3 * icon_, y);

    dateLabel_ = add(HMQCommon::CMLabelTTF::create(formatDate(shownDate_, kPickedFormat), "", font_))
                     .color(palette::kYellow)
                     .at(ui::width(0.5f), y);
    // A touch on the date comes back through `onTouch` and opens the same picker as the button.
    dateLabel_->setEventListener(this);
}

// The rows are placed from y = 0 downward, so `bottom` is negative and its opposite is the height
// of the content. The prizes take 8 row heights and the tables 5.6; with a row at 0.8/6 of the
// screen height that makes about 1.81 screen heights, scrolled in a view of 0.75.
void LotteResultScene::initScrollView() {
    const Size view{ui::width(), ui::height() - 2 * band_};
    auto scroll = add(ScrollView::create(view)).at(0, 0);
    auto content = make<Node>();
    float bottom = addPrizeRows(*content, 0);
    bottom = addTailTables(*content, bottom);
    // The container is at least as high as the view, which keeps short content at the top instead
    // of at the bottom.
    const float height = std::max(-bottom, view.height);
    content->setPosition(0, height);  // rows were laid from the top down
    scroll->getContainer().addChild(content);
    scroll->setContainerSize({view.width, height});
}

float LotteResultScene::addPrizeRows(Node& content, float top) {
    const float frameHeight = 0.9f * rowHeight_;
    for (int row = 0; row < kPrizes; ++row) {
        // Half a row is added because y is the centre: row 0 lies at `top` - 0.5 rows, row 7 at
        // `top` - 7.5.
        const float y = top - (row + 0.5f) * rowHeight_;
        frame(content, ui::width(0.98f), frameHeight).at(ui::width(0.5f), y);
        auto caption = ui::label(content, kPrizeNames[row], rowFont_, Face::Bold).anchor(0, 0.5f);
        caption.at(ui::width(0.04f), y);
        prizes_[row] =
            ui::label(content, "", rowFont_, Face::Bold).color(palette::kYellow).at(ui::width(0.58f), y);
        if (row == 0) caption.color(palette::kRed);
    }
    return top - kPrizes * rowHeight_;
}

float LotteResultScene::addTailTables(Node& content, float top) {
    const float headingY = top - 0.6f * rowHeight_;
    ui::label(content, "Thống kê theo " + CMCryptoUtil::decrypt("IhASMi8rPmsTFwkIPjkVajsLZ2c="), rowFont_,
              Face::Bold)
        .color(palette::kYellow)
        .at(ui::width(0.5f), headingY);

    struct Column {
        float head, tail;
    };
    // Centres as fractions of the screen width. With frames 0.1 and 0.38 wide, the first table
    // covers 0.01 to 0.11 and 0.115 to 0.495, the second 0.505 to 0.605 and 0.61 to 0.99, so
    // nothing overlaps. A change to a frame width has to be checked against these numbers.
    constexpr Column kTables[] = {{0.06f, 0.305f}, {0.555f, 0.8f}};
    const float rowsTop = top - 1.2f * rowHeight_;
    const float pitch = 0.7f * rowHeight_;
    const float frameHeight = 0.9f * pitch;
    for (int table = 0; table < 2; ++table) {
        const Column column = kTables[table];
        // Row 0 carries the headings, so five digits remain for each table.
        for (int row = 0; row <= 5; ++row) {
            const float y = rowsTop - (row + 0.5f) * pitch;
            frame(content, ui::width(0.1f), frameHeight).at(ui::width(column.head), y);
            frame(content, ui::width(0.38f), frameHeight).at(ui::width(column.tail), y);
            if (row == 0) {
                ui::label(content, "Đầu", rowFont_, Face::Bold)
                    .color(palette::kYellow)
                    .at(ui::width(column.head), y);
                ui::label(content, "Đuôi", rowFont_, Face::Bold)
                    .color(palette::kYellow)
                    .at(ui::width(column.tail), y);
                continue;
            }
            // The first table gets 0 to 4 and the second 5 to 9: table 1, row 3 is 5 + 3 - 1 = 7.
            // Each entry of `tails_` is thus set exactly once, which `showResult` relies on.
            const int digit = table * 5 + row - 1;
            ui::label(content, std::to_string(digit), rowFont_, Face::Bold).at(ui::width(column.head), y);
            tails_[digit] = ui::label(content, "", rowFont_).at(ui::width(column.tail), y);
        }
    }
    // Six rows were laid, headings included; the extra 0.2 row is a margin below the last one.
    return rowsTop - 6 * pitch - 0.2f * rowHeight_;
}

void LotteResultScene::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    requestLatest();
}

// The busy indicator put up here is taken down by `onCustomEvent` when a lottery result arrives.
void LotteResultScene::requestLatest() {
    showBusy();
    send<GetLatestLotteResultCommand>();
}

// Takes milliseconds, the unit of the wire, while the dates kept by the scene are in seconds.
void LotteResultScene::requestDay(std::int64_t millis) {
    showBusy();
    send<GetLotteResultCommand>(millis);
}

// Today's draw is in the evening: until then the latest results are yesterday's, which are still the ones
// a player means by today's.
void LotteResultScene::todayCallback() {
    requestLatest();
}

void LotteResultScene::previousCallback() {
    // The day is counted from the one on display, which changes only with a reply: two quick
    // presses ask for the same day twice.
    requestDay(getOffsetDate(shownDate_, -1) * 1000);
}

void LotteResultScene::nextCallback() {
    // Until the first reply `newestDate_` is 0 and `shownDate_` is the clock's time, so this
    // returns and nothing is sent.
    if (shownDate_ >= newestDate_) return;
    requestDay(getOffsetDate(shownDate_, 1) * 1000);
}

void LotteResultScene::selectDateCallback() {
    HMQCommon::CMDialog::createDatePicker(formatDate(shownDate_, kPickedFormat), this)
        ->showDialog(this, -1, -1);
}

void LotteResultScene::onTouch(Node* /*node*/, const Touch& /*touch*/) {
    selectDateCallback();
}

void LotteResultScene::onDialogClose(HMQCommon::CMDialog& dialog) {
    // A dialog closed without a result, or one of another type, must not start a request.
    if (!dialog.getDialogResult() || dialog.getType() != HMQCommon::CMDialogType::DatePicker) return;
    const auto& params = dialog.getCallbackParams();
    // The picked date is expected as the last parameter; an empty list or a value that is no
    // string leaves `picked` null and ends the call.
    const auto* picked = params.empty() ? nullptr : std::get_if<std::string>(&params.back());
    if (!picked) return;
    requestDay(parseDate(*picked, kPickedFormat));
}

int LotteResultScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    // Other events have had their turn in the base class. Leaving before `closeBusy` keeps the
    // indicator up while the lottery reply is still awaited.
    if (Event{event.getType()} != Event::LotteResult) return 1;
    closeBusy();
    BufferReader in(event);
    std::optional<LotteResult> result = LotteResult::create(in);
    // A date of 0 counts as no result, just like an empty message. The screen then keeps the day
    // it was showing, as neither date has been touched.
    if (!result || result->date == 0) {
        AlertDialog::showAlertDialog(this, "Không thể lấy được kết quả từ server");
        return 1;
    }
    // From here on the record is in seconds, which both the comparison with `newestDate_` and
    // `getDateString` need.
    result->date /= 1000;
    showResult(*result);
    return 1;
}

void LotteResultScene::showResult(const LotteResult& result) {
    constexpr int kShutOpacity = 90;
    shownDate_ = result.date;
    // This only ever grows, so going back doesn't lose the end of the range: with the 10th known
    // and the 9th on display, the next button is open, and on the 10th it shuts again.
    newestDate_ = std::max(newestDate_, shownDate_);
    // No day after the latest draw has results yet.
    const bool forward = shownDate_ < newestDate_;
    next_->setEnabled(forward);
    next_->setOpacity(forward ? 255 : kShutOpacity);
    dateLabel_->setString(result.getDateString());
    prizes_[0]->setString(result.special);
    prizes_[1]->setString(result.first);
    for (int group = 1; group <= LotteResult::kShownGroups; ++group)
        prizes_[group + 1]->setString(result.mergePrizes(group));
    // A long row of numbers is made smaller rather than run off the frame.
    for (const auto& prize : prizes_) {
        // The labels are reused from day to day, so the shrinking done for an earlier, longer text
        // has to be undone first. A text 0.875 of the screen wide gets scale 0.7 / 0.875 = 0.8.
        prize->setScale(1);
        if (prize->getContentSize().width > ui::width(0.7f))
            prize->setScale(ui::width(0.7f) / prize->getContentSize().width);
    }
    for (int digit = 0; digit < 10; ++digit) tails_[digit]->setString(result.reportBy(digit));
}

void LotteResultScene::backCallback() {
    // Events are stopped before the switch, so that a late reply isn't handled by a scene that is
    // being left.
    stopReceivingEvents();
    SwitchScene::switchBackToMainScreen(0);
}

}  // namespace pelvaro
