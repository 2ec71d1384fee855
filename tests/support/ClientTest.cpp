#include "tests/support/ClientTest.h"

#include <fmt/ranges.h>

#include <fstream>

#include "core/session/Dates.h"
#include "core/session/SessionManager.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Input.h"
#include "engine/SettingsStore.h"
#include "tests/support/FuzzScript.h"

namespace pelvaro {
namespace {

constexpr auto kLoginScreen = "LoginScreen";
/// Enough for a new screen's first requests to be answered, and the answers served.
constexpr double kSettleSeconds = 0.25;

void collectShown(Node& node, std::vector<Node*>& found) {
    // A hidden node hides its whole subtree. The others are listed parent first, so later entries
    // are drawn further in front.
    if (!node.isVisible()) return;
    found.push_back(&node);
    for (const auto& child : node.getChildren()) collectShown(*child, found);
}

}  // namespace

ClientTest::~ClientTest() {
    // Runs in the destructor's body, while the Driver base with its server and screen still
    // exists.
    saveSeed();
    EXPECT_THAT(missing(), testing::IsEmpty()) << "these assets were asked for and do not exist";
}

standin::Account& ClientTest::account() {
    if (!account_) account_ = &server().accounts().create(kName, kPassword);
    return *account_;
}

standin::Client& ClientTest::client() {
    standin::Client* found = server().clientOf(account());
    if (!found) {
        ADD_FAILURE() << "the player has not logged in";
        // A reference has to be returned and there is no client to refer to, so the run ends here,
        // after the failure has been reported.
        std::abort();
    }
    return *found;
}

void ClientTest::logIn() {
    prepare();
    SessionManager::getInstance().addAccountToList(account().name, account().password);
    // Today's date marks the news as already shown today, so it does not open over the main
    // screen.
    if (!showsHotNews) SettingsStore::getInstance().setInteger("hotnewsDialog", getCurrentDate());
    start();
    EXPECT_TRUE(waitUntil([this] { return screenName() != kLoginScreen; })) << "still at the login screen";
    wait(kSettleSeconds);
    // Comes last so that the login's own packets stay out of the script. A test that calls
    // recordSeed again starts the record afresh.
    recordSeed();
}

void ClientTest::startAtLoginForm() {
    prepare();
    SettingsStore::getInstance().setBool("loginsuccess", true);
    SessionManager::getInstance().setAutoLogin(false);
    start();
    wait(kSettleSeconds);
    // Closes the chooser of saved accounts.
    back();
}

void ClientTest::restart() {
    stop();
    start();
}

void ClientTest::stopServer() {
    stopPeer();
    // The account belonged to the server that has ended. Cleared, the pointer is looked up again
    // by restartServer; if no saved account has the name, it stays null and account() creates one.
    account_ = nullptr;
}

void ClientTest::restartServer() {
    restartPeer();
    account_ = server().accounts().find(kName);
}

bool ClientTest::waitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame and once more after the last one. With 2 frames
    // allowed it is tested three times, and with 0 seconds once, without running a frame.
    for (auto frames = std::llround(seconds / Engine::kFrameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

bool ClientTest::waitForText(std::string_view text, double seconds) {
    return waitUntil([&] { return sees(text); }, seconds);
}

bool ClientTest::waitForRequest(standin::Byte id, double seconds) {
    return waitUntil([&] { return peer().count(id) > 0; }, seconds);
}

void ClientTest::push(const Packet& packet) {
    peer().push(packet);
    // One frame to deliver it, one to serve it, and one for a screen that it opens.
    wait(3 * Engine::kFrameSeconds);
}

bool ClientTest::sees(std::string_view text) const {
    return std::ranges::count(texts(), text) > 0;
}

bool ClientTest::seesPart(std::string_view partOfText) const {
    return std::ranges::any_of(texts(),
                               [&](const std::string& text) { return text.find(partOfText) != text.npos; });
}

bool ClientTest::seesImage(std::string_view name) const {
    return countImages(name) > 0;
}

int ClientTest::countImages(std::string_view name) const {
    return static_cast<int>(std::ranges::count(look(), name, &ShownItem::image));
}

std::vector<std::string> ClientTest::texts() const {
    std::vector<std::string> found;
    for (ShownItem& item : look())
        if (!item.text.empty()) found.push_back(std::move(item.text));
    return found;
}

std::vector<Node*> ClientTest::shownNodes() const {
    std::vector<Node*> found;
    if (!scene()) return found;
    collectShown(*scene(), found);
    // The overlay lies over the scene, so its nodes come last and count as frontmost.
    collectShown(Director::getInstance().getOverlay(), found);
    return found;
}

const Node* ClientTest::frontLayer() const {
    const Node* front = nullptr;
    // The last match wins, as the nodes run from back to front. The scene itself is left out, or
    // there would be an answer with no dialog open.
    for (const Node* node : shownNodes())
        if (node->readsUpright() && node != scene()) front = node;
    return front;
}

Rect ClientTest::windowBox(const Node& node) const {
    const Rect world = node.getWorldBox();
    const Vec2 a = toPixel({world.x, world.y});
    const Vec2 b = toPixel({world.maxX(), world.maxY()});
    // On a turned or flipped screen the two corners can swap sides, so the box is rebuilt from
    // their smaller coordinates and distances: (300, 50) and (100, 250) give x 100, y 50 and a
    // size of 200 by 200.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect ClientTest::windowFrame() const {
    const Vec2 a = toPixel({0, 0});
    const Vec2 b = toPixel({windowSize().width, windowSize().height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void ClientTest::expectUprightInside(const Node& layer, const std::string& what) {
    // What the platform shows over the screen, a web page, shows over the layer and is read as part of it.
    const Node& platform = Director::getInstance().getOverlay();
    const auto within = [&layer, &platform](const Node& node) {
        for (const Node* at = &node; at; at = at->getParent())
            if (at == &layer || at == &platform) return true;
        return false;
    };
    const Rect frame = windowFrame();
    int texts = 0;
    for (const ShownItem& item : look()) {
        if (!within(*item.node)) continue;
        const Rect box = windowBox(*item.node);
        // One pixel of slack on each side absorbs rounding.
        EXPECT_TRUE(box.x >= frame.x - 1 && box.y >= frame.y - 1 && box.maxX() <= frame.maxX() + 1 &&
                    box.maxY() <= frame.maxY() + 1)
            << what << ": " << item.text << item.image << " reaches out of the window";
        if (item.text.empty()) continue;
        ++texts;
        // The node's own x axis as it lies in the window. Upright text gives a positive x and no
        // y, text turned by a quarter gives no x, and upside-down text a negative x.
        const Vec2 along =
            toPixel(item.node->convertToWorldSpace({1, 0})) - toPixel(item.node->convertToWorldSpace({0, 0}));
        EXPECT_GT(along.x, 0) << what << ": " << item.text << " does not read left to right";
        EXPECT_NEAR(along.y, 0, 1e-3) << what << ": " << item.text << " lies aslant";
    }
    // Without this a layer that shows nothing would pass.
    EXPECT_GT(texts, 0) << what << " shows no text";
}

void ClientTest::tapText(std::string_view text) {
    // The tap is tried only once the text is there, and either failure lists the texts that were
    // on screen.
    if (!waitForText(text) || !Driver::tapText(text))
        ADD_FAILURE() << fmt::format("no \"{}\" to tap among: {}", text, fmt::join(texts(), " | "));
}

void ClientTest::tapImage(std::string_view name) {
    if (!waitUntil([&] { return seesImage(name); }) || !Driver::tapImage(name))
        ADD_FAILURE() << "no " << name << " to tap on " << screenName();
}

void ClientTest::tap(const Node& node) {
    tap(toPixel(node.getWorldBox().center()));
}

void ClientTest::fill(const Node& box, const std::string& text) {
    // The tap gives the box the keyboard, which the two keys and the typing after it go to.
    tap(box);
    Input::getInstance().text({TextInput::Kind::SelectAll});
    Input::getInstance().text({TextInput::Kind::Backspace});
    EXPECT_TRUE(type(text)) << "the box did not take the keyboard";
}

const EditBox* ClientTest::focusedField() {
    return Input::getInstance().getFocus();
}

void ClientTest::answerJava(const std::string& method, JavaValue answer) {
    Driver::answerJava(method, [answer = std::move(answer)](const JavaArgs&) { return answer; });
}

const std::vector<Call>& ClientTest::allCalls() {
    // Calls pile up in calls_, so javaCalls and heard search the same history and neither uses up
    // what the other looks for. This relies on calls() giving each call once.
    std::ranges::move(calls(), std::back_inserter(calls_));
    return calls_;
}

std::vector<JavaArgs> ClientTest::javaCalls(std::string_view method) {
    std::vector<JavaArgs> found;
    for (const Call& call : allCalls())
        if (call.method == method) found.push_back(call.args);
    return found;
}

bool ClientTest::heard(std::string_view sound) {
    return std::ranges::count(allCalls(), sound, &Call::sound) > 0;
}

void ClientTest::shot(const std::string& name) {
    const char* folder = std::getenv("PELVARO_SHOTS");
    if (!folder || !*folder) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    EXPECT_TRUE(saveShot(std::filesystem::path(folder) / (name + ".png")));
}

void ClientTest::recordSeed(std::optional<std::uint8_t> selector) {
    const char* folder = std::getenv("PELVARO_FUZZ_SEEDS");
    if (!folder || !*folder) return;
    seedSelector_ = selector;
    recording_ = true;
    sent_.clear();
    // The watcher captures this, so saveSeed removes it before the test object is gone.
    server().setWatcher([this](const QZEvent& event) {
        sent_.push_back({server().now(), event.getSource().getBytes()});
    });
}

void ClientTest::saveSeed() {
    if (!recording_) return;
    server().setWatcher({});
    const char* folder = std::getenv("PELVARO_FUZZ_SEEDS");
    if (sent_.empty()) return;
    const int selector = seedSelector_ ? *seedSelector_ : fuzz::selectorOf(screenName());
    // A negative selector means that the fuzzer has no place for the last screen, so nothing is
    // saved.
    if (selector < 0) return;

    fuzz::ScriptWriter script(static_cast<std::uint8_t>(selector));
    std::int64_t millis = sent_.front().millis;
    for (const Sent& sent : sent_) {
        // Turns the time since the previous packet into frames: were a frame 0.02 s long, 500 ms
        // would be 25. The first wait is 0, as millis starts at the first packet.
        script.wait(static_cast<int>(std::lround((sent.millis - millis) / (1000.0 * Engine::kFrameSeconds))));
        script.push(sent.packet);
        millis = sent.millis;
    }
    script.wait(60);

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}", test->test_suite_name(), test->name());
    // Names of parameterised tests contain slashes, which would be read as folders. The cast is
    // needed because isalnum is undefined for negative values of char.
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '.'; }, '-');
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream(std::filesystem::path(folder) / name, std::ios::binary) << script.bytes();
}

}  // namespace pelvaro
