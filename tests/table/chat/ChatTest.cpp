/*
 * The chat layer, where messages are written, is tested together with the box that shows them. The
 * layer is created for a given box and keeps it down while open; once the layer closes, an expired
 * box goes up. Sending by text, emoticon or phrase closes the layer, so each attempt has to show
 * it again.
 */
#include "engine/EditBox.h"
#include "engine/Input.h"
#include "table/chat/ChatLayer.h"
#include "table/chat/ChatShowDialog.h"
#include "table/chat/ChatText.h"
#include "tests/table/BareStageTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

class ChatTest : public BareStageTest {
protected:
    void SetUp() override {
        BareStageTest::SetUp();
        peer().silence(Request::ChatTable);
        // The phrases offered depend on the game, and one from the poker set is tapped below.
        session().gameId = GameId::Poker;
        box_ = stage().add(ChatShowDialog::create());
        layer_ = ChatLayer::create(*box_);
    }

    // The box slides vertically and counts as down when it is below 61% of the screen's height.
    bool isBoxDown() const { return box_->getPositionY() < ui::height(0.61f); }

    Ref<ChatShowDialog> box_;
    Ref<ChatLayer> layer_;
};

TEST_F(ChatTest, TypedTextEmoticonsAndTheGamesPhrasesAreSentAtOnce) {
    layer_->show(stage());
    fill(*find<EditBox>(), "chào cả nhà");
    tapText("Gửi");
    EXPECT_FALSE(layer_->isRunning());

    layer_->show(stage());
    tapImage("emo_17.png");

    layer_->show(stage());
    tapImage("btn_smile.png");
    shot("chat-phrases");
    drag({480, 530}, {480, 100});
    wait(1);
    tapText("Dám tố tất không");
    EXPECT_THAT(sentTexts(Request::ChatTable), ElementsAre("chào cả nhà", ":-S", "Dám tố tất không"));
}

TEST_F(ChatTest, TypingStraightAfterOpeningWritesInTheBoxInputMethodsIncluded) {
    layer_->show(stage());
    wait(0.1);
    EXPECT_EQ(focusedField(), find<EditBox>());
    EXPECT_TRUE(type("Chào cả "));
    // Composed text is provisional: it is replaced at every step and stays out of the field's
    // text. Only the insert adds it, so the message contains the word once.
    Input::getInstance().text({TextInput::Kind::Compose, "nha"});
    Input::getInstance().text({TextInput::Kind::Compose, "nhà"});
    EXPECT_EQ(find<EditBox>()->getText(), "Chào cả ");
    Input::getInstance().text({TextInput::Kind::Insert, "nhà"});
    Input::getInstance().text({TextInput::Kind::Enter});
    EXPECT_FALSE(layer_->isRunning());
    EXPECT_THAT(sentTexts(Request::ChatTable), ElementsAre("Chào cả nhà"));
}

TEST_F(ChatTest, ATapOutsideOrTheBackKeyDiscardsTheDraft) {
    layer_->show(stage());
    fill(*find<EditBox>(), "thôi");
    tap({50, 200});
    EXPECT_FALSE(layer_->isRunning());

    layer_->show(stage());
    // The same layer is shown again, so the old draft has to be cleared explicitly.
    EXPECT_EQ(find<EditBox>()->getText(), "");
    back();
    EXPECT_FALSE(layer_->isRunning());
    EXPECT_THAT(sentTexts(Request::ChatTable), ElementsAre());
}

TEST_F(ChatTest, TheBoxGoesUpAfterItsTimeUnlessTheLayerIsOpen) {
    box_->addChat("lan_anh", "Cao thủ, kính phục");
    box_->addChat("minhquan", ":))");
    box_->showChatDialogTemporary(3);
    wait(2.9);
    EXPECT_TRUE(isBoxDown());
    shot("chat-box");
    wait(0.6);
    EXPECT_FALSE(isBoxDown());

    // The three seconds run out while the layer is open and the box stays. Closing the layer then
    // sends it up without another call.
    layer_->show(stage());
    box_->showChatDialogTemporary(3);
    wait(4);
    EXPECT_TRUE(isBoxDown());
    shot("chat-emoticons");
    layer_->close();
    wait(0.5);
    EXPECT_FALSE(isBoxDown());
}

TEST_F(ChatTest, TheBoxKeepsTheLastSevenMessages) {
    for (int i = 1; i <= 8; ++i) box_->addChat("an", std::to_string(i));
    const auto lines = findAll<ChatText>();
    ASSERT_EQ(lines.size(), 7u);
    // The older message stands higher, as y grows upwards.
    EXPECT_GT(lines.front()->getPositionY(), lines.back()->getPositionY());
    box_->showChatDialog(true);
    wait(0.5);
    EXPECT_FALSE(sees("an: 1"));
    EXPECT_TRUE(sees("an: 8"));
}

TEST_F(ChatTest, OnlyAnExactCodeIsAnEmoticonAndALongTextIsCutBetweenCharacters) {
    box_->showChatDialog(true);
    wait(0.5);
    const std::string start(59, 'a');
    // Codes are matched with case and spaces: the small s is another emoticon, and a trailing
    // space makes plain text. The last letter takes three bytes in UTF-8, 62 with the 59 before
    // it, and must be dropped whole and not split.
    for (const std::string& text : {std::string(":-s"), std::string(":-S "), start + "ế"})
        box_->addChat("an", text);
    EXPECT_TRUE(seesImage("emo_32.png"));
    EXPECT_FALSE(seesImage("emo_17.png"));
    EXPECT_TRUE(sees("an: " + start));
}

}  // namespace
}  // namespace pelvaro
