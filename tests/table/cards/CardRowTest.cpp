/*
 * A row of overlapping cards is tapped, dragged and rearranged on a bare stage, without a table
 * around it. The order of the cards in the suite and their positions on the screen are checked
 * separately, because a drag may change one without the other. A synchronised rearrangement also
 * locks the network while the cards move, and several tests make sure that lock is released.
 */
#include "table/cards/MultiLineBitmapCardSuite.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "tests/table/BareStageTest.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

/// Cards 1 to 4 lie at x = 390, 450, 510 and 570, each about 95 wide, so that they overlap.
class CardRowTest : public BareStageTest {
protected:
    void SetUp() override {
        BareStageTest::SetUp();
        deal();
    }

    // Builds a fresh row and can be called again within a test, as is done where each case spoils
    // the row it used.
    void deal() {
        row_ = SingleLineBitmapCardSuite::createWithCardTextureType(CardTexture::Whole);
        row_->setCenter(ui::center());
        row_->setCardStep({60, 0});
        row_->addToParent(stage());
        for (int number = 1; number <= 4; ++number) row_->addCard(number, 0);
        row_->setAllowTouch(true);
        row_->setTouchToSelect(true);
        row_->setTouchToMove(true);
        row_->setSelectedChange(0, 20);
        row_->arrangeCard();
    }

    static std::vector<int> numbers(const BaseCardSuite& cards) {
        std::vector<int> result;
        for (const Card& card : cards) result.push_back(card.number);
        return result;
    }

    Ref<SingleLineBitmapCardSuite> row_;
};

TEST_F(CardRowTest, TheUppermostCardTakesATapAndOnlyAMultiSelectRowKeepsTheOthers) {
    // At x = 420 card 1 reaches to about 437 and card 2 begins at about 402, so both are hit and
    // the upper one wins.
    tap({420, 320});  // on cards 1 and 2
    EXPECT_THAT(numbers(row_->getSelectedCards()), ElementsAre(2));
    tap({590, 320});
    EXPECT_THAT(numbers(row_->getSelectedCards()), ElementsAre(4));
    // Card 4 stays selected when card 1 joins it. The selection is listed in the order of the row,
    // not of the taps.
    row_->allowMultiSelect = true;
    tap({360, 320});
    EXPECT_THAT(numbers(row_->getSelectedCards()), ElementsAre(1, 4));
    EXPECT_THAT(numbers(row_->getCardSuite()), ElementsAre(1, 2, 3, 4));
}

TEST_F(CardRowTest, ADraggedCardGetsAGapAndDropsIntoIt) {
    press({590, 320});
    // Held left of card 1, the dragged card opens a gap at the front and card 1 moves from 390 to
    // 450. The suite keeps its order until the release, so index 3 is still the dragged card.
    moveTo({380, 300});
    wait(0.4);
    EXPECT_EQ(row_->get(0)->getPositionX(), 450);
    EXPECT_EQ(row_->get(3)->getZOrder(), BaseBitmapCardSuite::kDraggedZ);

    release({380, 300});
    wait(0.5);
    EXPECT_THAT(numbers(row_->getCardSuite()), ElementsAre(4, 1, 2, 3));
    EXPECT_EQ(row_->get(0)->getPosition(), (Vec2{390, 320}));
    EXPECT_EQ(row_->get(0)->getZOrder(), 0);
}

TEST_F(CardRowTest, ACardDroppedOutsideTheRowGoesLastEvenOnTheLeft) {
    // The drop is left of every card, yet the card goes last, not first: outside the row the side
    // does not matter.
    drag({360, 320}, {100, 320});
    EXPECT_THAT(numbers(row_->getCardSuite()), ElementsAre(2, 3, 4, 1));
}

TEST_F(CardRowTest, AViewThatRefusesTheDropLeavesTheCardWhereItFell) {
    struct Refusing : ICardEventListener {
        // Returning false vetoes the drop. The order is kept and the card is not sent back, but
        // stays centred on the point of release.
        bool touchEnded(TouchableBitmapCard&) override { return false; }
    } view;
    row_->setView(&view);
    drag({360, 320}, {100, 320});
    wait(0.5);
    EXPECT_THAT(numbers(row_->getCardSuite()), ElementsAre(1, 2, 3, 4));
    EXPECT_NEAR(row_->get(0)->getPositionX(), 100, 0.5);
}

TEST_F(CardRowTest, ServerEventsWaitUntilTheLatestSynchronisedMoveHasArrived) {
    // The second move starts 0.3 seconds after the first and replaces it. At 0.6 the first would
    // be over, but the lock must hold for the second, and by 0.8 it must be gone.
    row_->synchronizeAnimateArrangeCard();
    wait(0.3);
    row_->synchronizeAnimateArrangeCard();
    wait(0.3);
    EXPECT_TRUE(session().isNetworkLocked());
    wait(0.2);
    EXPECT_FALSE(session().isNetworkLocked());
}

TEST_F(CardRowTest, NoEndOfASynchronisedMoveLeavesTheNetworkLocked) {
    // Each entry cuts a running move short in a different way. A lock left behind by one of them
    // would go on holding server events back.
    const std::pair<const char*, Callback> ends[] = {
        {"cancelled", [this] { row_->cancelAllCardMove(); }},
        {"replaced", [this] { row_->animateArrangeCard(); }},
        {"card removed", [this] { row_->removeCardFromScreen(0); }},
        {"row emptied", [this] { row_->removeAllCardsFromScreen(); }},
        {"row taken off the screen", [this] { row_->removeFromParent(); }},
        {"screen replaced", [this] { replaceStage(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        deal();
        row_->synchronizeAnimateArrangeCard();
        wait(0.1);
        // Without this check a move that never locked would pass the test as well.
        ASSERT_TRUE(session().isNetworkLocked());
        end();
        frame();
        EXPECT_FALSE(session().isNetworkLocked());
    }
}

TEST_F(CardRowTest, ARowThatCannotMoveNeverLocksTheNetwork) {
    // Neither a row off the stage nor an empty one has a move whose end could release the lock, so
    // none may be taken.
    row_->removeFromParent();
    row_->synchronizeAnimateArrangeCard();
    EXPECT_FALSE(session().isNetworkLocked());
    row_->removeAllCardsFromScreen();
    row_->synchronizeAnimateArrangeCard();
    EXPECT_FALSE(session().isNetworkLocked());
}

TEST_F(CardRowTest, LinesAreCentredAsABlockAndRunDownwardsWhateverTheStepsSign) {
    const auto lines = MultiLineBitmapCardSuite::createWithCardTextureType(CardTexture::Composed);
    lines->setCenter({200, 100});
    lines->setCardStep({40, 0});
    lines->addToParent(stage());
    lines->addCard(1, 1);
    lines->addCardInNewLine(3, 1);
    lines->addCardAndRearrange(1, 0, TouchableBitmapCard::createWithTextureType(CardTexture::Composed, 2, 1));

    // Both steps must give the same picture, so the sign is ignored and 30.9 counts as 30. The
    // lines then lie 15 above and below y = 100, at 115 and 85.
    for (const float step : {-30.0f, 30.9f}) {
        lines->setLineStep({0, step});
        lines->animateArrangeCard();
        wait(0.5);
        EXPECT_EQ(lines->get(0)->getPosition(), (Vec2{180, 115}));
        EXPECT_EQ(lines->get(1)->getPosition(), (Vec2{220, 115}));
        EXPECT_EQ(lines->get(2)->getPosition(), (Vec2{200, 85}));
    }
}

}  // namespace
}  // namespace pelvaro
