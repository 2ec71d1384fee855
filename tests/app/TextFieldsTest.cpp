// Every panel of the client that holds text boxes keeps typing going into them: after a tap on one of its
// choices, tabs, buttons or an empty spot, the first empty box has the keyboard.

#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Menu.h"
#include "lobby/login/UserConfigDialog.h"
#include "table/chat/ChatLayer.h"
#include "table/chat/ChatShowDialog.h"
#include "table/dialogs/NaptehcoaAlltolceDialog.h"
#include "tests/support/ClientTest.h"
#include "ui/Layout.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {
namespace {

class TextFields;

struct Panel {
    const char* name;
    /// Leaves the panel open, in front.
    void (*open)(TextFields&);
    /// A tap on the panel that is on no text box and leaves the panel open.
    void (*tapBeside)(TextFields&);
};

void PrintTo(const Panel& panel, std::ostream* out) {
    *out << panel.name;
}

class TextFields : public ClientTest, public testing::WithParamInterface<Panel> {
public:
    /// The panel that `create` makes, alone on an empty screen, as a table holds it.
    template <class Create>
    auto& openAlone(Create create) {
        logIn();
        const auto empty = make<EventScene>();
        ui::backdrop(*empty);
        Director::getInstance().replaceScene(empty);
        frame();
        const auto panel = create();
        scene()->addChild(panel);
        wait(0.2);
        return *panel;
    }
    void openScreen(void (*go)(), std::string_view screen) {
        logIn();
        go();
        ASSERT_TRUE(waitUntil([&] { return screenName() == screen; })) << screenName();
        wait(0.5);
    }
    /// A spot inside the dialog's panel, by its left edge, where it shows nothing to tap.
    void tapOnPanel() {
        const auto* dialog = dynamic_cast<const BaseDialog*>(frontLayer());
        ASSERT_TRUE(dialog);
        const Rect panel = windowBox(dialog->getBackground());
        tap(Vec2{panel.x + 0.03f * panel.width, panel.y + 0.5f * panel.height});
    }

    /// The shown boxes that can take text, in the order the panel lays them out.
    std::vector<EditBox*> fields() const {
        std::vector<EditBox*> shown = findAll<EditBox>();
        std::erase_if(shown, [](const EditBox* box) { return !box->isEnabled(); });
        return shown;
    }
};

const Panel kPanels[] = {
    {"Login", [](TextFields& t) { t.startAtLoginForm(); }, [](TextFields& t) { t.tapText("Nhớ mật khẩu"); }},
    {"Register",
     [](TextFields& t) {
         t.startAtLoginForm();
         t.tapText("ĐĂNG KÝ");
     },
     [](TextFields& t) { t.tapText("ĐĂNG KÝ"); }},
    {"Rename",
     [](TextFields& t) {
         t.openAlone([] {
             SessionManager::getInstance().mayRename = true;
             return UserConfigDialog::create("", false);
         });
         t.tapText("Đổi tên");
     },
     [](TextFields& t) { t.tapOnPanel(); }},
    {"ChangePassword",
     [](TextFields& t) {
         t.openAlone([] { return UserConfigDialog::create("", false); });
         t.tapText("Đổi mật khẩu");
     },
     [](TextFields& t) { t.tapOnPanel(); }},
    {"Chat",
     [](TextFields& t) {
         ChatLayer::create(t.openAlone(ChatShowDialog::create))->show(*t.scene());
         t.wait(0.2);
     },
     [](TextFields& t) { t.tapImage("btn_smile.png"); }},
    {"TableTopUp", [](TextFields& t) { t.openAlone(NaptehcoaAlltolceDialog::create); },
     [](TextFields& t) { t.tap(*t.findAll<MenuItemToggle>()[1]); }},
    {"Mail",
     [](TextFields& t) {
         t.openScreen(SwitchScene::switchToMailboxScreen, "MailboxScreen");
         t.tapText("Soạn thư");
     },
     [](TextFields& t) { t.tapOnPanel(); }},
    {"FriendSearch",
     [](TextFields& t) {
         t.openScreen(SwitchScene::switchToFriendScreen, "FriendScreen");
         t.tapText("Tìm bạn");
     },
     [](TextFields& t) { t.tapText("Tìm kiếm"); }},
    {"ScratchCard",
     [](TextFields& t) { t.openScreen(SwitchScene::switchToAddMoneyScreen, "AddMoneyScreen"); },
     [](TextFields& t) { t.tapText("Sao Mai"); }},
    {"ScratchCardAfterTheMessageTab",
     [](TextFields& t) {
         t.openScreen(SwitchScene::switchToAddMoneyScreen, "AddMoneyScreen");
         t.tapText("Tin nhắn");
         t.tapText("Thẻ cào");
     },
     [](TextFields& t) { t.tapText("Hồng Hạc"); }},
};

TEST_P(TextFields, ATapBesideThemLeavesTheKeyboardWithTheFirstEmptyOne) {
    GetParam().open(*this);
    ASSERT_FALSE(HasFailure());
    const std::vector<EditBox*> boxes = fields();
    ASSERT_FALSE(boxes.empty());
    std::vector<EditBox*> empty = boxes;
    std::erase_if(empty, [](const EditBox* box) { return !box->getText().empty(); });
    ASSERT_FALSE(empty.empty());

    // Each tap beside the boxes, then typing: the boxes fill one after another.
    for (std::size_t i = 0; i < empty.size(); ++i) {
        GetParam().tapBeside(*this);
        const std::string typed = std::to_string(12 + i);
        ASSERT_TRUE(type(typed)) << "no box has the keyboard after the tap before box " << i;
        EXPECT_EQ(empty[i]->getText(), typed) << "box " << i;
    }

    // A box that the player taps takes what is typed next.
    const std::string before = boxes.back()->getText();
    tap(*boxes.back());
    ASSERT_TRUE(type("9"));
    EXPECT_EQ(boxes.back()->getText(), before + "9");
}

INSTANTIATE_TEST_SUITE_P(Panels, TextFields, testing::ValuesIn(kPanels),
                         [](const testing::TestParamInfo<Panel>& info) { return info.param.name; });

class ClosingTextFields : public ClientTest {};

TEST_F(ClosingTextFields, ATapThatClosesAPanelGivesNoKeyboardToTheOneBeneath) {
    startAtLoginForm();
    tapText("Quên mật khẩu?");
    ASSERT_TRUE(waitUntil([this] { return frontLayer() != nullptr; }));
    wait(0.2);
    ASSERT_TRUE(focusedField()) << "the name asked for is typed at once";
    tapText("Thôi");
    wait(0.2);
    EXPECT_EQ(frontLayer(), nullptr);
    EXPECT_EQ(focusedField(), nullptr);
    EXPECT_FALSE(type("x"));
}

}  // namespace
}  // namespace pelvaro
