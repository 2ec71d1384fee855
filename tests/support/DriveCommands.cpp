/*
 * Turns lines of text into calls on the driver and answers with one JSON object for each line that
 * is not empty. runDriveCommands splits a line at its first space, execute picks the action by the
 * first word, and the small functions before it check the numbers and shape the reply. A reply
 * holds "ok", and a failed one also holds "error". Nothing is kept here between lines: the state
 * that commands act on lives in the driver.
 */
#include "tests/support/DriveCommands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/Driver.h"

namespace pelvaro {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWaitSeconds = 24 * 3600;

Json success(const Json& fields = Json::object()) {
    Json reply = {{"ok", true}};
    reply.update(fields);
    return reply;
}

Json failure(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

Json outcome(bool done, const std::string& error) {
    return done ? success() : failure(error);
}

/// Nothing unless the text is exactly `count` numbers.
std::optional<std::vector<float>> parseNumbers(const std::string& text, std::size_t count) {
    std::istringstream in(text);
    std::vector<float> numbers(count);
    // Too few numbers fail here and too many fail below: with a count of 2, "5" is refused in this
    // loop and "5 6 7" by the word left over.
    for (float& number : numbers)
        if (!(in >> number)) return std::nullopt;
    std::string rest;
    return in >> rest ? std::nullopt : std::optional(numbers);
}

Json describe(const ShownItem& item) {
    // An item with both a text and a picture is described by its text alone.
    Json node = item.text.empty() ? Json{{"image", item.image}} : Json{{"text", item.text}};
    if (item.tile) node["tile"] = *item.tile;
    // The first push_back turns the absent "box" into an array, which ends up as x, y, width and
    // height in whole pixels.
    for (const float value : {item.box.x, item.box.y, item.box.width, item.box.height})
        node["box"].push_back(std::lround(value));
    return node;
}

Json describe(const JavaValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>)
                return Json();
            else
                return Json(held);
        },
        value);
}

// Declared ahead because a call lists its arguments through it, while its body has to follow the
// describe overloads it chooses from.
template <class T>
Json describeAll(const std::vector<T>& items);

Json describe(const Call& call) {
    if (!call.sound.empty()) return {{"sound", call.sound}};
    return {{"method", call.method}, {"args", describeAll(call.args)}};
}

template <class T>
Json describeAll(const std::vector<T>& items) {
    Json list = Json::array();
    for (const T& item : items) list.push_back(describe(item));
    return list;
}

Json wait(Driver& driver, const std::string& argument) {
    const auto seconds = parseNumbers(argument, 1);
    if (!seconds || seconds->front() < 0 || seconds->front() > kLongestWaitSeconds)
        return failure("expected SECONDS, up to a day");
    driver.wait(seconds->front());
    return success();
}

Json touch(Driver& driver, void (Driver::*gesture)(Vec2), const std::string& argument) {
    const auto point = parseNumbers(argument, 2);
    // The gesture runs its frame before the reply is made, so a "look" that follows sees the
    // result.
    if (point) (driver.*gesture)({point->at(0), point->at(1)});
    return outcome(point.has_value(), "expected X Y");
}

Json drag(Driver& driver, const std::string& argument) {
    const auto points = parseNumbers(argument, 4);
    if (points) driver.drag({points->at(0), points->at(1)}, {points->at(2), points->at(3)});
    return outcome(points.has_value(), "expected X1 Y1 X2 Y2");
}

Json execute(Driver& driver, const std::string& command, const std::string& argument) {
    if (command == "quit") return success();
    // Asking empties the driver's list, so the same call is not reported twice.
    if (command == "calls") return success({{"calls", describeAll(driver.calls())}});
    if (command == "look")
        return success({{"screen", driver.screenName()},
                        {"nodes", describeAll(driver.look())},
                        {"missing", driver.missing()}});
    if (command == "shot") return outcome(driver.saveShot(argument), "cannot write \"" + argument + '"');
    // The commands above still answer once the client has ended. Those below run frames or send
    // input, so they stop here.
    if (driver.hasEnded()) return failure("the client has ended");
    if (command == "wait") return wait(driver, argument);
    if (command == "tap") return touch(driver, &Driver::tap, argument);
    if (command == "press") return touch(driver, &Driver::press, argument);
    if (command == "release") return touch(driver, &Driver::release, argument);
    if (command == "drag") return drag(driver, argument);
    if (command == "tap-text")
        return outcome(driver.tapText(argument), "no text \"" + argument + "\" is shown");
    if (command == "tap-image")
        return outcome(driver.tapImage(argument), "no picture \"" + argument + "\" is shown");
    if (command == "type") return outcome(driver.type(argument), "no edit box has the keyboard");
    if (command != "back") return failure("unknown command \"" + command + '"');
    driver.back();
    return success();
}

}  // namespace

void runDriveCommands(Driver& driver, std::istream& in, std::ostream& out) {
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        // "tap 10 20" gives "tap" and "10 20". Only the first space splits, so a text to tap or
        // type may hold spaces of its own.
        const auto space = line.find(' ');
        const std::string command = line.substr(0, space);
        const Json reply = execute(driver, command, space == line.npos ? "" : line.substr(space + 1));
        // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw. The flush
        // lets a program that waits for this answer go on.
        out << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (command == "quit") return;
    }
}

}  // namespace pelvaro
