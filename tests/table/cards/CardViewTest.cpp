/*
 * Single cards and a picture button are put in the middle of a bare stage, then flipped, moved and
 * touched. What a card shows is read back as a list of images and tiles, so the tests see the
 * drawn result and not just the card's state. Animations and touches are also interrupted halfway,
 * because a card must come out of that with its face, tint, opacity and selection intact.
 */
#include "engine/Input.h"
#include "table/cards/TouchBitmapButton.h"
#include "table/cards/TouchableBitmapCard.h"
#include "tests/table/BareStageTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using Tile = std::pair<std::string, int>;

class CardViewTest : public BareStageTest {
protected:
    TouchableBitmapCard& addCard(CardTexture texture, int number, int suit,
                                 const CardHandling& handling = {}) {
        auto card =
            stage().add(TouchableBitmapCard::createWithTextureType(texture, number, suit)).at(ui::center());
        card->setHandling(handling);
        return *card;
    }

    // Lists only the items that have a tile, in the order look returns them. The comparisons
    // depend on that order.
    std::vector<Tile> shownTiles() const {
        std::vector<Tile> tiles;
        for (const ShownItem& item : look()) {
            if (item.tile) tiles.emplace_back(item.image, *item.tile);
        }
        return tiles;
    }

    const Vec2 middle_{480, 320};
};

TEST_F(CardViewTest, AComposedCardPicksItsTilesByNumberAndSuit) {
    // Number tiles run from 0 for a two to 12 for an ace, in red for suits 1 and 2 and black for
    // suit 3. The centre tiles come in fours: an ace of suit 3 has tile 3, a jack of suit 3 has 4
    // + 3 = 7 and a queen of suit 1 has 8 + 1 = 9.
    auto& card = addCard(CardTexture::Composed, Card::kAce, 3);
    EXPECT_THAT(shownTiles(), ElementsAre(Tile{"vedivizodu_bg_card.png", 5}, Tile{"card_centre.png", 3},
                                          Tile{"card_black_number.png", 12}));
    card.setValue(2, 2);
    EXPECT_THAT(shownTiles(), ElementsAre(Tile{"vedivizodu_bg_card.png", 5}, Tile{"card_red_number.png", 0},
                                          Tile{"card_type.png", 2}));
    // A court card has its figure, as in the deck of whole cards, and no large sign.
    card.setValue(Card::kQueen, 1);
    EXPECT_THAT(shownTiles(), ElementsAre(Tile{"vedivizodu_bg_card.png", 5}, Tile{"card_centre.png", 9},
                                          Tile{"card_red_number.png", 10}));
    card.setValue(Card::kJack, 3);
    EXPECT_THAT(shownTiles(), ElementsAre(Tile{"vedivizodu_bg_card.png", 5}, Tile{"card_centre.png", 7},
                                          Tile{"card_black_number.png", 9}));
    // Face down, only the background is left, with tile 0 in place of 5.
    card.animateReverseFace();
    wait(0.2);
    EXPECT_THAT(shownTiles(), ElementsAre(Tile{"vedivizodu_bg_card.png", 0}));
}

TEST_F(CardViewTest, ACardThatIsNotInTheDeckShowsItsBack) {
    // Numbers above and below the deck's range fall back to the back of the card. The composed one
    // has no face parts either, and its back is not this image, so the count stays at two.
    addCard(CardTexture::Whole, 31, 3);
    addCard(CardTexture::Whole, -1, -2);
    addCard(CardTexture::Composed, 0, 0);
    EXPECT_EQ(countImages("behind_card.png"), 2);
    EXPECT_FALSE(seesImage("card_type.png"));
}

TEST_F(CardViewTest, AFlipLeavesNoCoverBehindEvenWhenRestarted) {
    auto& card = addCard(CardTexture::Whole, 12, 1);
    // The second call comes while the first flip is still covering the card. It has to reuse or
    // replace that cover, and the card ends face down, not turned twice.
    card.animateReverseFace(0.1f);
    wait(0.13);
    card.animateReverseFace();
    EXPECT_EQ(countImages("card_flip.png"), 1);

    wait(0.3);
    EXPECT_EQ(card.getFaceState(), FaceState::Down);
    EXPECT_EQ(card.getOpacity(), 255);
    EXPECT_EQ(card.getColor(), colors::kWhite);
    EXPECT_FALSE(seesImage("card_flip.png"));
    EXPECT_TRUE(heard("deal_card.wav"));
}

TEST_F(CardViewTest, ATintGivenBeforeOrDuringAFlipSurvivesIt) {
    constexpr Color kGrey{180, 180, 180};
    // A negative time stands for a tint set before the flip. The other case sets it on the way,
    // where a flip that put back the colour it found at the start would lose it.
    for (const float tintAt : {-1.0f, 0.05f}) {
        SCOPED_TRACE(tintAt);
        auto& card = addCard(CardTexture::Whole, 5, 2);
        card.setFaceState(FaceState::Down);
        if (tintAt < 0) card.setColor(kGrey);
        card.animateReverseFace();
        if (tintAt >= 0) {
            wait(tintAt);
            card.setColor(kGrey);
        }
        wait(0.3);
        EXPECT_EQ(card.getFaceState(), FaceState::Up);
        EXPECT_EQ(card.getColor(), kGrey);
        EXPECT_EQ(card.getOpacity(), 255);
        card.removeFromParent();
    }
}

TEST_F(CardViewTest, AJitteryTapSelectsAndADragOnlyMoves) {
    auto& card =
        addCard(CardTexture::Whole, 5, 0,
                {.allowTouch = true, .touchToMove = true, .touchToSelect = true, .selectedOffset = {0, 20}});
    // A slip of 20 in both directions still counts as a tap. The card returns to its place and is
    // raised by the selected offset, from 320 to 340.
    drag(middle_, middle_ + Vec2{20, 20});
    EXPECT_TRUE(card.isSelected());
    EXPECT_EQ(card.getPosition(), (Vec2{480, 340}));
    EXPECT_EQ(card.getOpacity(), 255) << "raised, and as plain as the others, not faded as if disabled";

    // A drag of 120 is a real move, so it leaves the selection as it was.
    drag(middle_, {600, 320});
    EXPECT_TRUE(card.isSelected());
    EXPECT_NEAR(card.getPositionX(), 600, 0.5);
}

TEST_F(CardViewTest, ACardSelectedOnItsWayStillStandsOutWhenItArrives) {
    auto& card = addCard(CardTexture::Whole, 5, 0, {.selectedOffset = {0, 20}});
    card.moveTo(0.4f, {100, 100});
    wait(0.2);
    // Selecting in mid-flight has to shift the target as well, or the move would end at y = 100
    // and the raised position would be lost.
    card.selectCard(true);
    wait(0.3);
    EXPECT_EQ(card.getPosition(), (Vec2{100, 120}));
}

TEST_F(CardViewTest, AnInterruptedPressIsNoTapAndLeavesTheCardAlive) {
    const CardHandling selectable{.allowTouch = true, .touchToSelect = true};
    auto& card = addCard(CardTexture::Whole, 5, 0, selectable);
    press(middle_);
    Input::getInstance().cancel();
    press(middle_);
    // Touch handling is withdrawn while the finger is down, so the release that follows must not
    // select. The tap afterwards shows that no half-finished press is left in the card.
    card.setHandling({});
    release(middle_);
    EXPECT_FALSE(card.isSelected());

    card.setHandling(selectable);
    tap(middle_);
    EXPECT_TRUE(card.isSelected());
}

TEST_F(CardViewTest, APictureButtonReportsTheReleaseAnywhereAndSurvivesACancelledTouch) {
    struct View : ITouchButtonView {
        void touchBegan(Sprite&) override { heard += "down "; }
        void touchEnded(Sprite&) override { heard += "up "; }
        std::string heard;
    } view;
    stage().add(TouchBitmapButton::create("behind_card.png", &view)).at(ui::center());
    press(middle_);
    Input::getInstance().cancel();
    drag(middle_, {10, 10});
    // The cancelled press reports no release, hence two downs in a row. The second touch ends far
    // from the button and is still reported.
    EXPECT_EQ(view.heard, "down down up ");
}

}  // namespace
}  // namespace pelvaro
