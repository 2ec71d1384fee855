/*
 * Draws a date as three wheels and lets the bridge read, set, place and show it. Taps, drags, the
 * mouse wheel and newly set dates all end in `turn`, which replaces the date and rebuilds the
 * child nodes. The wheels take their neighbouring values from `turned`, the same calculation that
 * moves the date, so what a row shows is what a tap on it chooses. The bridge's calls share one
 * picker in the overlay.
 */
#include "desktop/services/DatePicker.h"

#include <chrono>
#include <cmath>

#include "desktop/services/Answer.h"
#include "desktop/services/DatePattern.h"
#include "desktop/services/OverlayBox.h"
#include "desktop/services/Services.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "ui/Layout.h"

namespace pelvaro::desktop {
namespace {

constexpr int kWheelCount = 3;
/// How many values show on each side of the chosen one.
constexpr int kReach = 2;
constexpr int kRowCount = 2 * kReach + 2;  // with the heading
constexpr int kEpochYear = 1900;
constexpr int kLastYear = 2100;

constexpr Color kWellColor{13, 27, 51};
constexpr Color kBandColor{34, 66, 122};
constexpr Color kGold{255, 224, 130};

int daysInMonth(const std::tm& date) {
    using namespace std::chrono;
    // The tm year counts from 1900 and its month from 0, hence both shifts: 124 and 1 mean
    // February 2024, which gives 29.
    const auto last = year(kEpochYear + date.tm_year) / (date.tm_mon + 1) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int wrap(int value, int count) {
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second one: wrap(-1, 12) is 11. This holds for steps of any size.
    return (value % count + count) % count;
}

std::string formatted(const std::tm& date, const std::string& format) {
    char text[80];
    // The length comes from strftime, which returns 0 when the result does not fit, so the string
    // is then empty.
    return {text, std::strftime(text, sizeof text, format.c_str(), &date)};
}

/// The one picker, which waits hidden in the overlay so that it keeps its date.
DatePicker& picker() {
    // The weak pointer does not keep the node alive; once the node is gone, the next call makes a
    // new picker.
    auto& shared = service<Weak<DatePicker>>();
    if (!shared) shared = Director::getInstance().getOverlay().add(make<DatePicker>()).hidden().get();
    return *shared;
}

}  // namespace

DatePicker::DatePicker() : date_(wallclock::localTime()) {
    setTouchEnabled(true);
}

void DatePicker::setViewRect(const Rect& box) {
    setPosition(box.x, box.y);
    setContentSize(box.size());
    refresh();
}

std::string DatePicker::getDate(const std::string& pattern) const {
    return formatted(date_, toStrftimeFormat(pattern));
}

void DatePicker::setDate(const std::string& text, const std::string& pattern) {
    // strptime may fill some fields before it fails, so it works on a copy. Fields that the
    // pattern leaves out keep their present values.
    std::tm date = date_;
    if (!strptime(text.c_str(), toStrftimeFormat(pattern).c_str(), &date)) return;
    date_ = date;
    // Turning by nothing still brings the year into range and the day into its month, so
    // 31/02/2023 becomes 28/02/2023, and it redraws the wheels.
    turn(Field::Year, 0);
}

std::tm DatePicker::turned(Field field, int steps) const {
    std::tm date = date_;
    switch (field) {
        // Days count from 1 but wrap from 0: one step past 31 January is wrap(31, 31) + 1, the
        // 1st. The month does not move along.
        case Field::Day: date.tm_mday = wrap(date.tm_mday - 1 + steps, daysInMonth(date)) + 1; break;
        case Field::Month: date.tm_mon = wrap(date.tm_mon + steps, 12); break;
        case Field::Year: date.tm_year = wrap(date.tm_year + steps, kLastYear - kEpochYear + 1); break;
    }
    // A new month or year may be shorter: 31 January turned by one month becomes 28 or 29
    // February.
    date.tm_mday = std::min(date.tm_mday, daysInMonth(date));
    return date;
}

void DatePicker::turn(Field field, int steps) {
    date_ = turned(field, steps);
    refresh();
}

float DatePicker::rowHeight() const {
    return getContentSize().height / kRowCount;
}
float DatePicker::rowY(int steps) const {
    // The y axis points up, so later values lie lower. The chosen row is centred 2.5 rows above
    // the bottom, and step -3 gives 5.5, the heading's row at the top.
    return (kReach - steps + 0.5f) * rowHeight();
}

DatePicker::Field DatePicker::fieldAt(Vec2 location) const {
    const int wheel = static_cast<int>(convertToNodeSpace(location).x / getContentSize().width * kWheelCount);
    // In a box 300 wide, x = 250 gives wheel 2, the year. The right edge itself would give 3,
    // which the clamp brings back.
    return static_cast<Field>(std::clamp(wheel, 0, kWheelCount - 1));
}

void DatePicker::refresh() {
    removeAllChildren();
    if (getBoundingBox().isEmpty()) return;
    addWheel(Field::Day, "Ngày", "%d");
    addWheel(Field::Month, "Tháng", "%m");
    addWheel(Field::Year, "Năm", "%Y");
}

void DatePicker::addWheel(Field field, const char* heading, const char* format) {
    const float column = getContentSize().width / kWheelCount;
    const float x = (static_cast<int>(field) + 0.5f) * column;
    const float width = 0.9f * column;
    const float row = rowHeight();

    ui::label(*this, heading, 0.55f * row, Face::Bold).at(x, rowY(-kReach - 1));
    ui::bar(*this, {width, (2 * kReach + 1) * row}, kWellColor).at(x, rowY(0));
    ui::bar(*this, {width, row}, kBandColor).at(x, rowY(0));
    for (const float edge : {-0.5f, 0.5f}) ui::bar(*this, {width, 2}, kGold).at(x, rowY(0) + edge * row);

    for (int steps = -kReach; steps <= kReach; ++steps) {
        const bool chosen = steps == 0;
        // The opacity falls from 255 to 180 and 105 with the distance from the chosen value.
        ui::label(*this, formatted(turned(field, steps), format), (chosen ? 0.72f : 0.56f) * row,
                  chosen ? Face::Bold : Face::Regular)
            .color(chosen ? kGold : colors::kWhite)
            .opacity(255 - 75 * std::abs(steps))
            .at(x, rowY(steps));
    }
}

bool DatePicker::onTouchBegan(const Touch& touch) {
    draggedSteps_ = 0;
    dragged_ = false;
    return !getBoundingBox().isEmpty() && containsPoint(touch.location);
}

void DatePicker::onTouchMoved(const Touch& touch) {
    // Measured from the start of the touch and rounded to whole rows; dragging upwards brings
    // later values to the middle.
    const int steps = static_cast<int>(std::lround((touch.location.y - touch.startLocation.y) / rowHeight()));
    if (steps == draggedSteps_) return;
    dragged_ = true;
    // Only the change since the last move is applied: going from one row to three turns by two,
    // and dragging back undoes it. The starting point picks the wheel, so drifting sideways does
    // not switch to another.
    turn(fieldAt(touch.startLocation), steps - std::exchange(draggedSteps_, steps));
}

void DatePicker::onTouchEnded(const Touch& touch) {
    const int steps =
        static_cast<int>(std::lround((rowY(0) - convertToNodeSpace(touch.location).y) / rowHeight()));
    // A tap one row below the middle gives 1. A tap on the heading gives -3 and is ignored, as is
    // the release after a drag that turned a wheel.
    if (!dragged_ && std::abs(steps) <= kReach) turn(fieldAt(touch.startLocation), steps);
}

bool DatePicker::onWheel(Vec2 location, Vec2 notches) {
    if (getBoundingBox().isEmpty() || !containsPoint(location)) return false;
    // One step for a call, however many notches it reports; a positive y goes to the earlier
    // value.
    turn(fieldAt(location), (notches.y < 0) - (notches.y > 0));
    return true;
}

void answerDatePickerCalls() {
    using Text = const std::string&;
    answer(java::kGetDate, [](Text pattern) { return picker().getDate(pattern); });
    answer(java::kSetDate, [](Text date, Text pattern) { picker().setDate(date, pattern); });
    answer(java::kSetPickerVisible, [](bool visible) {
        // A dialog also hides the picker while the stage is being taken down, when none may be made.
        if (visible || service<Weak<DatePicker>>()) picker().setVisible(visible);
    });
    answer(java::kSetPickerRect, [](int x, int y, int width, int height) {
        picker().setViewRect(overlayBox(x, y, width, height));
    });
}

}  // namespace pelvaro::desktop
