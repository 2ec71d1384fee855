#include "tests/ui/UiTest.h"
#include "ui/screen/HeaderBar.h"
#include "ui/widgets/BitmapCash.h"
#include "ui/widgets/BitmapPot.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using Widgets = UiTest;

TEST_F(Widgets, ANewToastReplacesTheOldOneAndItsTime) {
    stage().showToast("một", 1, 1);
    stage().showToast("hai", 0, 0);
    wait(5);
    EXPECT_THAT(texts(), ElementsAre("hai"));
    stage().showToast(std::string(200, 'a'));
    EXPECT_LE(stage().getToast().getWidth(), ui::width());
    wait(3.1);
    EXPECT_TRUE(texts().empty());
}

TEST_F(Widgets, ThePotStacksChipsByPowersOfFourAndEmptiesWhenItArrives) {
    BitmapPot& pot = *stage().add(BitmapPot::create()).at(ui::center());
    const auto chips = [&] {
        std::vector<int> kinds;
        for (const ShownItem& item : look())
            if (item.image == "coin.png") kinds.push_back(item.tile.value_or(-1));
        return kinds;
    };
    pot.showPot();
    pot.setMoney(9);
    EXPECT_TRUE(chips().empty());
    pot.increaseMoney(9991);
    EXPECT_THAT(chips(), ElementsAre(4, 4, 4, 3, 3, 3, 2, 2));
    EXPECT_TRUE(sees("10.000"));
    shot("pot");

    // A rich player's all in is written whole, smaller, on the strip of the widest amount at full size.
    pot.setMoney(999'999);
    const float widest = pot.getAmountWidth();
    pot.setMoney(2'147'483'647);
    EXPECT_FLOAT_EQ(pot.getAmountWidth(), widest);
    const auto boxOf = [&](const std::string& what) {
        for (const ShownItem& item : look())
            if (item.text == what || item.image == what) return item.box;
        return Rect{};
    };
    const Rect strip = boxOf("pot_center_bg.png");
    const Rect amount = boxOf("2.147.483.647");
    EXPECT_GT(amount.width, 0) << "the amount is not written";
    EXPECT_LE(amount.width, strip.width + 1);
    EXPECT_GE(amount.x, strip.x - 1);

    int moneyOnArrival = -1;
    pot.moveTo(0.5f, {}, [&] { moneyOnArrival = pot.getMoney(); });
    wait(0.6);
    EXPECT_EQ(moneyOnArrival, 0);
    EXPECT_FALSE(pot.isVisible());
}

TEST_F(Widgets, CashIsSpeltLeftwardsFromItsLastDigit) {
    const auto cash = stage().add(BitmapCash::create(-105)).at(ui::center());
    shot("cash");
    std::map<float, std::string> byPlace;
    for (const auto& figure : cash->getChildren())
        byPlace[figure->getPositionX()] = static_cast<Sprite&>(*figure).getTextureName();
    EXPECT_THAT(
        byPlace,
        ElementsAre(testing::Pair(testing::_, "char_minus.png"), testing::Pair(testing::_, "char_1_2.png"),
                    testing::Pair(testing::_, "char_0_2.png"), testing::Pair(0, "char_5_2.png")));
}

TEST_F(Widgets, AGridFitsItsColumnsAndTellsASwipeFromATap) {
    const auto gridOf = [&](float width) {
        auto grid = stage().add(GXMultiColumnTableView::create({width, 150}));
        std::vector<Ref<Node>> cells(7);
        std::ranges::generate(cells, Node::create);
        grid->setCells(cells, {100, 50});
        return grid.get();
    };
    EXPECT_EQ(gridOf(60)->getContainer().getContentSize().height, 350);
    GXMultiColumnTableView& grid = *gridOf(360);
    EXPECT_EQ(grid.cellAtIndex(4)->getPosition(), (Vec2{130, 50}));

    std::vector<int> tapped;
    std::vector<float> swipes;
    grid.setCellTouchedCallback([&](int index) { tapped.push_back(index); });
    grid.setSwipeCallback([&] { swipes.push_back(grid.getTouchDistance().x); });
    tap(toPixel({180, 75}));
    tap(toPixel({300, 25}));
    drag(toPixel({300, 75}), toPixel({200, 75}));
    EXPECT_THAT(tapped, ElementsAre(4));
    EXPECT_THAT(swipes, ElementsAre(-100));
    EXPECT_EQ(grid.getTouchDistance(), Vec2{});
}

TEST_F(Widgets, AGridThatScrollsSidewaysFillsEachColumnFromItsLowerRow) {
    auto grid = stage().add(GXMultiColumnTableView::create({400, 250}, Direction::Horizontal));
    std::vector<Ref<Node>> cells(13);
    std::ranges::generate(cells, Node::create);
    grid->setCells(cells, {100, 80});
    // As many rows as fit, each as high as a cell; the rows share what the cells need, not the view.
    EXPECT_EQ(grid->getContainer().getContentSize(), (Size{500, 240}));
    EXPECT_EQ(grid->cellAtIndex(0)->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(grid->cellAtIndex(5)->getPosition(), (Vec2{100, 160}));
    EXPECT_EQ(grid->cellAtIndex(12)->getPosition(), (Vec2{400, 0}));
}

TEST_F(Widgets, ATabHeaderReportsItsBackButtonAndItsTabs) {
    std::vector<int> taps;
    TabHeader& header = *stage().add(make<TabHeader>(
        std::vector<std::string>{"Thông tin", "Tài sản", "Thành tích"}, [&] { taps.push_back(-1); },
        [&](int tab) { taps.push_back(tab); }));
    tapText("Tài sản");
    shot("tab-header");
    tapImage("btn_back.png");
    EXPECT_THAT(taps, ElementsAre(1, -1));
    EXPECT_EQ(header.getSelectedTab(), 1);
    EXPECT_EQ(countImages("header_center_pressed.png"), 1);
}

}  // namespace
}  // namespace pelvaro
