// The guarantees of the stage that every screen relies on: lifetimes, the order of touches, hit tests under
// turned and mirrored parents, and timers.

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Layer.h"

namespace pelvaro {
namespace {

/// A square that records what happens to it.
class Probe : public Node {
public:
    explicit Probe(std::vector<std::string>* log = nullptr, std::string name = {}, bool takes = true)
        : log_(log), name_(std::move(name)), takes_(takes) {
        setContentSize({100, 100});
    }
    bool onTouchBegan(const Touch& touch) override {
        if (!containsPoint(touch.location)) return false;
        note("began");
        return takes_;
    }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }

    void note(const std::string& what) {
        if (log_) log_->push_back(name_ + " " + what);
    }

private:
    std::vector<std::string>* log_;
    std::string name_;
    bool takes_;
};

/// A square that does something when it is tapped.
class Tapper : public Probe {
public:
    explicit Tapper(std::function<void()> action) : action_(std::move(action)) { setTouchEnabled(true); }
    void onTouchEnded(const Touch&) override { action_(); }

private:
    std::function<void()> action_;
};

class StageTest : public testing::Test {
protected:
    StageTest()
        : folder_(
              std::filesystem::temp_directory_path() /
              ("pelvaro-stage-" + std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id())))),
          engine_({.size = {960, 640}, .dataFolder = folder_}) {
        Director::getInstance().replaceScene(scene_);
        frame();
    }
    ~StageTest() override { std::filesystem::remove_all(folder_); }

    void frame(float seconds = Engine::kFrameSeconds) { engine_.step(seconds); }
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += Engine::kFrameSeconds) frame();
    }
    static void tap(Vec2 point) {
        Input::getInstance().press(point);
        Input::getInstance().release(point);
    }
    static void type(TextInput::Kind kind, std::string text = {}) { Input::getInstance().text({kind, text}); }
    static EditBox* focused() { return Input::getInstance().getFocus(); }

    /// A dialog-like panel that the back key closes, not yet open.
    Ref<Layer> makePanel() {
        auto panel = make<Layer>();
        panel->setReadsUpright(true);
        panel->setTouchEnabled(true);
        panel->setClosedByBackKey([this, panel = panel.get()] {
            log_.push_back("closed");
            panel->removeFromParent();
        });
        return panel;
    }
    static Ref<EditBox> addField(Node& parent, float y, const std::string& text = {}) {
        auto field = EditBox::create({300, 40});
        field->setText(text);
        parent.add(field).at(480, y);
        return field;
    }

    // The log outlives the engine, whose shutdown still tells the probes that they leave the stage.
    std::vector<std::string> log_;
    std::filesystem::path folder_;
    Engine engine_;
    Ref<Scene> scene_ = make<Scene>();
};

TEST_F(StageTest, ANodeThatRemovesItselfInItsOwnCallbackLivesUntilTheFrameEnds) {
    auto probe = make<Probe>();
    Weak<Probe> weak = probe;
    bool stillThere = false;
    scene_->addChild(probe);
    probe->scheduleOnce("close", 0.1f, [&, self = probe.get()] {
        self->removeFromParent();
        stillThere = weak.get() != nullptr;  // the callback may go on using its node
    });
    probe.reset();
    frames(0.2f);
    EXPECT_TRUE(stillThere);
    frame();
    EXPECT_EQ(weak.get(), nullptr) << "a departed node dies at the end of its frame";
}

TEST_F(StageTest, CallsAimedAtANodeThatIsGoneAreDropped) {
    auto probe = make<Probe>();
    int calls = 0;
    scene_->addChild(probe);
    auto call = probe->guarded([&] { ++calls; });
    probe->removeFromParent();
    probe.reset();
    frame();  // the end of the frame in which it left
    std::thread worker([&] { Director::getInstance().runOnMainThread(call); });
    worker.join();
    frames(0.1f);
    EXPECT_EQ(calls, 0);

    auto kept = make<Probe>();
    scene_->addChild(kept);
    std::thread other(
        [call = kept->guarded([&] { ++calls; })] { Director::getInstance().runOnMainThread(call); });
    other.join();
    frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(StageTest, ANodeAddedAgainEntersAgainAndKeepsItsTimersAndActions) {
    auto probe = make<Probe>(&log_, "p");
    int ticks = 0;
    scene_->addChild(probe);
    probe->schedule("tick", 0.1f, [&] { ++ticks; });
    probe->runAction(act::moveTo(1.0f, {100, 0}));
    frames(0.25f);
    const int before = ticks;
    probe->removeFromParent();
    frames(0.5f);
    EXPECT_EQ(ticks, before) << "timers wait while the node is off stage";
    scene_->addChild(probe);
    frames(1.0f);
    EXPECT_GT(ticks, before);
    EXPECT_EQ(probe->getPositionX(), 100);
    EXPECT_EQ(log_, (std::vector<std::string>{"p enter", "p exit", "p enter"}));
}

TEST_F(StageTest, TheFrontmostTakesATouchFirstAndASwallowerKeepsItFromThoseBehind) {
    auto back = make<Probe>(&log_, "back");
    auto front = make<Probe>(&log_, "front", false);  // looks, and lets it through
    auto higher = make<Probe>(&log_, "higher");
    for (const auto& probe : {back, front, higher}) probe->setTouchEnabled(true);
    scene_->addChild(back, 1);
    scene_->addChild(front, 1);  // added later at the same z: in front of `back`
    scene_->addChild(higher, -5);
    log_.clear();

    tap({50, 50});
    EXPECT_EQ(log_, (std::vector<std::string>{"front began", "back began", "back ended"}));

    log_.clear();
    back->bringToFront();
    tap({50, 50});
    EXPECT_EQ(log_, (std::vector<std::string>{"back began", "back ended"}));
    front->bringToFront();

    log_.clear();
    higher->setZOrder(2);  // a change at run time
    tap({50, 50});
    EXPECT_EQ(log_, (std::vector<std::string>{"higher began", "higher ended"}));

    log_.clear();
    higher->setTouchEnabled(true, false);  // takes, but does not swallow
    tap({50, 50});
    EXPECT_EQ(log_, (std::vector<std::string>{"higher began", "front began", "back began", "higher ended",
                                              "back ended"}));
}

TEST_F(StageTest, ATouchHeldByANodeThatLeavesIsCancelled) {
    auto probe = make<Probe>(&log_, "p");
    probe->setTouchEnabled(true);
    scene_->addChild(probe);
    log_.clear();
    Input::getInstance().press({50, 50});
    probe->removeFromParent();
    Input::getInstance().release({50, 50});
    EXPECT_EQ(log_, (std::vector<std::string>{"p began", "p cancelled", "p exit"}));
}

TEST_F(StageTest, HitsAreTestedInTheNodesOwnCoordinatesHoweverItsParentsTurnAndScale) {
    struct Case {
        float rotation;
        Vec2 scale;
        Vec2 inside, outside;
    };
    // A 100 x 50 child at the parent's origin, the parent at (500, 300), its anchor at its origin.
    const Case cases[] = {
        {0, {1, 1}, {550, 320}, {520, 360}},
        {90, {1, 1}, {520, 250}, {550, 320}},     // a quarter turn clockwise: x runs down the screen
        {-90, {1, 1}, {480, 350}, {520, 350}},    // and anticlockwise: x runs up
        {0, {-1, 1}, {450, 320}, {550, 320}},     // mirrored
        {0, {2, -0.5f}, {650, 290}, {650, 310}},  // stretched and flipped
    };
    for (const Case& c : cases) {
        auto parent = make<Node>();
        parent->setPosition(500, 300);
        parent->setRotation(c.rotation);
        parent->setScale(c.scale.x, c.scale.y);
        auto child = make<Node>();
        child->setContentSize({100, 50});
        parent->addChild(child);
        scene_->addChild(parent);
        EXPECT_TRUE(child->containsPoint(c.inside)) << c.rotation << " " << c.scale.x << "," << c.scale.y;
        EXPECT_FALSE(child->containsPoint(c.outside)) << c.rotation << " " << c.scale.x << "," << c.scale.y;
        const Vec2 back = child->convertToNodeSpace(child->convertToWorldSpace({30, 20}));
        EXPECT_NEAR(back.x, 30, 1e-3);
        EXPECT_NEAR(back.y, 20, 1e-3);
        parent->removeFromParent();
    }
}

TEST_F(StageTest, TimersRepeatOnceOrManyTimesAFrameAndStopFromInsideTheirTick) {
    auto probe = make<Probe>();
    scene_->addChild(probe);
    int repeating = 0, once = 0, fast = 0, selfStopping = 0;
    probe->schedule("repeating", 0.5f, [&] { ++repeating; });
    probe->scheduleOnce("once", 0.25f, [&] { ++once; });
    probe->schedule("fast", 0.004f, [&] { ++fast; });  // four times a frame
    probe->schedule("stopper", 0.1f, [&, p = probe.get()] {
        if (++selfStopping == 3) p->unschedule("stopper");
    });
    frames(1.0f);
    EXPECT_EQ(repeating, 2);
    EXPECT_EQ(once, 1);
    EXPECT_NEAR(fast, 250, 10);
    EXPECT_EQ(selfStopping, 3);
}

TEST_F(StageTest, SchedulingANameAgainChangesItInsteadOfDoublingIt) {
    auto probe = make<Probe>();
    scene_->addChild(probe);
    int first = 0, second = 0;
    probe->schedule("tick", 0.1f, [&] { ++first; });
    frames(0.05f);
    probe->schedule("tick", 0.1f, [&] { ++second; });  // keeps the time already waited
    frames(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 5);

    int fired = 0;
    probe->scheduleOnce("later", 0.3f, [&] { ++fired; });
    frames(0.2f);
    probe->scheduleOnce("later", 0.3f, [&] { ++fired; });  // a wait that starts anew
    frames(0.2f);
    EXPECT_EQ(fired, 0);
    frames(0.2f);
    EXPECT_EQ(fired, 1);
}

TEST_F(StageTest, AnOpeningPanelGivesItsFirstEmptyFieldTheKeyboardAndTheBackKeyClosesIt) {
    scene_->setReadsUpright(true);
    const auto panel = makePanel();
    const auto name = addField(*panel, 400, "lan");
    const auto title = addField(*panel, 300);
    const auto body = addField(*panel, 200);
    scene_->addChild(panel);
    frame();
    ASSERT_EQ(focused(), title.get());
    // An input method's unfinished text, then what it settles on.
    type(TextInput::Kind::Compose, "Tiê");
    type(TextInput::Kind::Insert, "Tiếng");
    EXPECT_EQ(title->getText(), "Tiếng");

    // The player's own choice of field is undone by the back key before the panel closes.
    tap(body->getWorldBox().center());
    EXPECT_EQ(focused(), body.get());
    Input::getInstance().backKey();
    EXPECT_TRUE(panel->isRunning());
    EXPECT_EQ(focused(), nullptr);
    Input::getInstance().backKey();
    EXPECT_FALSE(panel->isRunning());

    // Opened again with every field but the last one filled; the back key closes it at once.
    scene_->addChild(panel);
    frame();
    EXPECT_EQ(focused(), body.get());
    Input::getInstance().backKey();
    EXPECT_FALSE(panel->isRunning());
    EXPECT_EQ(focused(), nullptr);
    EXPECT_EQ(std::ranges::count(log_, "closed"), 2);

    body->setText("xin chào");
    scene_->addChild(panel);
    frame();
    EXPECT_EQ(focused(), name.get()) << "all filled: the first field";
}

TEST_F(StageTest, AFieldTakesTheKeyboardEachTimeItComesIntoViewButNeverBehindAnotherPanel) {
    scene_->setReadsUpright(true);
    const auto row = scene_->add(Node::create());
    const auto search = addField(*row, 500);
    row->setVisible(false);
    frame();
    EXPECT_EQ(focused(), nullptr);
    for (int shown = 0; shown < 2; ++shown) {
        row->setVisible(true);
        frame();
        EXPECT_EQ(focused(), search.get());
        row->setVisible(false);
        frame();
        EXPECT_EQ(focused(), nullptr) << "a hidden field gives the keyboard up";
    }

    const Ref<Layer> dialog = scene_->add(makePanel());
    row->setVisible(true);
    frame();
    EXPECT_EQ(focused(), nullptr);
    const auto own = addField(*dialog, 300);
    frame();
    EXPECT_EQ(focused(), own.get());
    tap(own->getWorldBox().center() + Vec2{0, 100});
    EXPECT_EQ(focused(), own.get()) << "a tap on the panel leaves its empty field the keyboard";
    own->removeFromParent();
    dialog->removeFromParent();
    frame();
    EXPECT_EQ(focused(), search.get()) << "the field that came into view behind the panel has waited for it";
}

TEST_F(StageTest, ATapThatLeavesItsPanelInFrontGivesTheFirstEmptyFieldTheKeyboard) {
    scene_->setReadsUpright(true);
    const auto panel = makePanel();
    const auto name = addField(*panel, 400, "lan");
    const auto title = addField(*panel, 300);
    const auto body = addField(*panel, 200);
    int began = 0;
    title->setEditingBeganCallback([&] { ++began; });
    scene_->addChild(panel);
    frame();
    const Vec2 blank{480, 560};
    ASSERT_EQ(focused(), title.get());
    ASSERT_EQ(began, 1);

    // A tap beside the field it types in gives it back, with editing going on.
    tap(blank);
    EXPECT_EQ(focused(), title.get());
    EXPECT_EQ(began, 1);
    type(TextInput::Kind::Insert, "Tết");
    tap(blank);
    EXPECT_EQ(focused(), body.get()) << "the first empty one";
    type(TextInput::Kind::Insert, "vui");
    EXPECT_EQ(body->getText(), "vui");

    // From a filled field of the player's own choosing, a tap beside it passes the keyboard on to the empty
    // one; with nothing left to fill, to no field.
    tap(name->getWorldBox().center());
    type(TextInput::Kind::Insert, "h");
    EXPECT_EQ(name->getText(), "lanh");
    body->setText("");
    tap(blank);
    EXPECT_EQ(focused(), body.get());
    body->setText("vui");
    tap(blank);
    EXPECT_EQ(focused(), nullptr) << "nothing left to fill";

    // A tap that opens a panel without fields, and the one that closes it, give nothing to the panel beneath.
    body->setText("");
    const auto alert = makePanel();
    alert->add(make<Tapper>([&] { alert->removeFromParent(); })).at(blank);
    const Ref<Tapper> opener = panel->add(make<Tapper>([&] { scene_->addChild(alert); })).at(100, 100);
    tap(opener->getWorldBox().center());
    ASSERT_TRUE(alert->isRunning());
    EXPECT_EQ(focused(), nullptr);
    tap(blank);
    ASSERT_FALSE(alert->isRunning());
    EXPECT_EQ(focused(), nullptr);
    tap(blank);
    EXPECT_EQ(focused(), body.get());
    Input::getInstance().backKey();
    EXPECT_FALSE(panel->isRunning()) << "the panel gave the keyboard, so the back key closes it";
}

TEST_F(StageTest, TheScreenAloneDecidesHowTheFrameStandsAndWhatOverItIsLaidOutFor) {
    EXPECT_EQ(Canvas::record().quarterTurns, 0);
    EXPECT_EQ(Scene::newest()->getFrame(), (Rect{0, 0, 960, 640}));

    // A screen for a phone held upright, and a layer over it that is turned back for the screen as the
    // lobby holds it: the frame stays upright.
    auto upright = make<Scene>();
    upright->turnToPortrait();
    EXPECT_EQ(Scene::newest(), upright.get()) << "the screen being built";
    EXPECT_EQ(upright->getFrame(), (Rect{160, -160, 640, 960}));
    Director::getInstance().replaceScene(upright);
    frame();
    // What the platform shows over it stands in the same frame.
    const Node& overlay = Director::getInstance().getOverlay();
    EXPECT_EQ(overlay.getWorldToNodeTransform().apply(Rect{0, 0, 960, 640}), upright->getFrame());
    auto layer = make<Layer>();
    layer->setReadsUpright(true);
    layer->setRotation(90);
    upright->addChild(layer);
    frame();
    EXPECT_EQ(Canvas::record().quarterTurns % 2, 1);

    // A scene shown inside another, as a page in a popup, lays out nothing of the screen's.
    auto page = make<Scene>();
    layer->addChild(page);
    EXPECT_EQ(Scene::newest(), upright.get());
}

TEST_F(StageTest, TagsAreLookedUpAmongDirectChildrenAndTheDefaultIsNotZero) {
    auto parent = make<Node>();
    auto child = make<Node>();
    auto grandchild = make<Node>();
    grandchild->setTag(7);
    child->addChild(grandchild);
    parent->addChild(child);
    EXPECT_NE(Node().getTag(), 0);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    EXPECT_EQ(child->getChildByTag(7), grandchild.get());
    EXPECT_EQ(parent->getChildByTag(0), nullptr);
}

}  // namespace
}  // namespace pelvaro
