#pragma once

#include <gmock/gmock.h>

#include "engine/Layer.h"
#include "tests/support/Driver.h"

namespace pelvaro {

class EditBox;

/// Base of the tests that play the real client against the stand-in:
///
///     TEST_F(ClientTest, ...) {
///         logIn();
///         peer().push(Packet(Event::ServerMessage).string("Xin chào"));
///         EXPECT_TRUE(waitForText("Xin chào"));
///         tapText("Đồng ý");
///     }
///
/// A test fails if the client asked for an asset that does not exist.
class ClientTest : public testing::Test, public Driver {
public:
    static constexpr auto kName = "nguoichoi";
    static constexpr auto kPassword = "Mk_7x9q2";
    /// In seconds of the client's time.
    static constexpr double kPatience = 10;

    /// Whether `logIn` lets the day's news open over the main screen.
    bool showsHotNews = false;

    standin::Server& server() { return peer().server(); }
    /// The player's account on the server, made on first use, so it can be set up before `logIn`.
    standin::Account& account();
    /// The player as the server sees them; only after a login.
    standin::Client& client();

    /// Starts the client with `account()` saved on the device and waits until the login screen has been left:
    /// for the main screen, unless the player is still at a table.
    void logIn();
    /// Starts the client with automatic login off, at the login form with no dialog over it.
    void startAtLoginForm();
    /// Ends the client and starts another on the same data folder.
    void restart();
    /// Ends the stand-in, so that nothing answers on its port.
    void stopServer();
    /// Brings the stand-in up again, or anew, on the same port with the accounts it kept; `account()` is then
    /// the saved copy.
    void restartServer();

    /// Runs frames until `done`; false when that took too long.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, double seconds = kPatience);
    [[nodiscard]] bool waitForText(std::string_view text, double seconds = kPatience);
    /// Until the server has had a request with this id since `peer().forgetRequests()`.
    [[nodiscard]] bool waitForRequest(standin::Byte id, double seconds = kPatience);
    /// The screen once it is a `T`; null when that took too long.
    template <class T>
    T* waitForScreen(double seconds = kPatience) {
        return waitUntil([this] { return screen<T>() != nullptr; }, seconds) ? screen<T>() : nullptr;
    }
    /// Pushes the event and runs frames enough for it to be served.
    void push(const Packet& packet);

    /// Exactly this text.
    bool sees(std::string_view text) const;
    bool seesPart(std::string_view partOfText) const;
    bool seesImage(std::string_view name) const;
    int countImages(std::string_view name) const;
    /// Back to front.
    std::vector<std::string> texts() const;
    /// Null when the current screen is no `T`.
    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(scene());
    }
    /// The shown nodes that are a `T`, parents before their children.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Node* node : shownNodes())
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        return found;
    }
    /// The last of those; null when there is none.
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// The frontmost dialog or layer that is read as a whole over the screen; null when none is open.
    const Node* frontLayer() const;
    /// Where the node's whole content lies in the window, whether clipped away or not.
    Rect windowBox(const Node& node) const;
    /// The window as the player reads it, in pixels: as high as it is wide while the screen stands upright.
    Rect windowFrame() const;
    /// Every part of `layer` that shows, and of what the platform shows over it, lies wholly inside the
    /// window, and each of their texts reads left to right across it; `what` names it in the failures.
    void expectUprightInside(const Node& layer, const std::string& what);

    // These wait for what they tap, and fail the test when it does not come.
    void tapText(std::string_view text);
    void tapImage(std::string_view name);
    using Driver::tap;
    void tap(const Node& node);
    /// Taps an edit box and replaces its text by typing.
    void fill(const Node& box, const std::string& text);
    /// The field that has the keyboard; null when none has it.
    static const EditBox* focusedField();

    using Driver::answerJava;
    void answerJava(const std::string& method, JavaValue answer);
    /// The arguments of each call of this Java method since the test began.
    std::vector<JavaArgs> javaCalls(std::string_view method);
    bool heard(std::string_view sound);

    /// Saves NAME.png in the folder that PELVARO_SHOTS names; nothing without it.
    void shot(const std::string& name);
    /// Records, from now on, what the server sends, so that at the end of the test a script for the events
    /// fuzzer that replays it is saved in the folder that PELVARO_FUZZ_SEEDS names. `selector` is where the
    /// script stands; by default the screen at the end of the test.
    void recordSeed(std::optional<std::uint8_t> selector = {});

protected:
    ~ClientTest() override;

private:
    struct Sent {
        std::int64_t millis;
        std::string packet;
    };

    std::vector<Node*> shownNodes() const;
    const std::vector<Call>& allCalls();
    void saveSeed();

    bool recording_ = false;
    std::optional<std::uint8_t> seedSelector_;
    std::vector<Sent> sent_;

    standin::Account* account_ = nullptr;
    std::vector<Call> calls_;
};

}  // namespace pelvaro
