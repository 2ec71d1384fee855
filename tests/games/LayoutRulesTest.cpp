#include <gtest/gtest-spi.h>

#include "table/cards/BaseBitmapCard.h"
#include "tests/games/LayoutRules.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

/// A card laid on the table by hand: where it lies from the first card's middle, in the card's own width and
/// height, downwards, and how.
struct Laid {
    Vec2 offset;
    FaceState face = FaceState::Up;
    float rotation = 0;
    bool onItsWay = false;
};

struct IndexCase {
    const char* what;
    /// In drawing order, each over those before it.
    std::vector<Laid> cards;
    bool hidden;
};

std::ostream& operator<<(std::ostream& out, const IndexCase& param) {
    return out << param.what;
}

/// Whether the rule that each face-up card shows its index sees what really lies on top: cards laid by hand
/// on an empty table, clear of the seats, looked at as the table does.
class IndexInSight : public LayoutFixture, public testing::WithParamInterface<IndexCase> {
protected:
    // Only the rule of the indexes, and those of any card anywhere, are looked at.
    IndexInSight()
        : LayoutFixture(
              GameId::TLMN, {960, 640},
              {Rule::PlacesClearOfCards, Rule::CardsClearOfOtherRows, Rule::MarksClearOfTheTable,
               Rule::TableNameInSight, Rule::PotsBesideTheirSeats, Rule::UpperSidePotsBesideTheirSeats}) {}

    void lay(const std::vector<Laid>& cards) {
        const Size card = cardSize(CardTexture::Whole);
        const Vec2 first = ui::point(0.3f, 0.55f);
        int number = 2;
        for (const Laid& laid : cards) {
            auto view = BaseBitmapCard::createWithTextureType(CardTexture::Whole, number++, 0);
            view->setFaceState(laid.face);
            view->setRotation(laid.rotation);
            const Vec2 at{first.x + laid.offset.x * card.width, first.y - laid.offset.y * card.height};
            view->placeAt(at);
            // Far slower than any deal: still on its way when the table is looked at.
            if (laid.onItsWay) view->moveToWithoutCheckCurrentPosition(60, at + Vec2{card.width, 0});
            table().addChild(view, kCardsZ);
        }
        wait(0.1);
    }

    static constexpr int kCardsZ = 500;
};

TEST_P(IndexInSight, CountsOnlyCardsLyingOverTheIndex) {
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::TLMN, {.players = 2}));
    ASSERT_NO_FATAL_FAILURE(pauseTable());
    lay(GetParam().cards);
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        expectClear(GetParam().what, true);
    }
    int hidden = 0;
    for (int i = 0; i < failures.size(); ++i) {
        const std::string message = failures.GetTestPartResult(i).message();
        if (message.find("the index of") != std::string::npos)
            ++hidden;
        else
            ADD_FAILURE() << message;
    }
    EXPECT_EQ(hidden > 0, GetParam().hidden);
}

const IndexCase kCases[] = {
    {"a card over the corner of the card before it", {{{0, 0}}, {{0.12f, 0}}}, true},
    {"a row that leaves each corner in sight", {{{0, 0}}, {{0.25f, 0}}, {{0.5f, 0}}}, false},
    {"a line over the lower part of the line before it", {{{0, 0}}, {{0, 0.42f}}}, false},
    {"a line under the line after it, whose corner it hides", {{{0, 0.42f}}, {{0, 0}}}, true},
    {"a card's back over the corner", {{{0, 0}}, {{0.12f, 0}, FaceState::Down}}, true},
    {"a card's back under another card", {{{0, 0}, FaceState::Down}, {{0.12f, 0}}}, false},
    {"a card on its way over the corner", {{{0, 0}}, {{0.12f, 0}, FaceState::Up, 0, true}}, false},
    {"a tilted card over the corner", {{{0, 0}}, {{0.12f, 0}, FaceState::Up, 15}}, false},
};

INSTANTIATE_TEST_SUITE_P(Cards, IndexInSight, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<IndexCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace pelvaro
