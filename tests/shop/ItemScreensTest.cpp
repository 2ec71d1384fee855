/*
 * Drives the shop and the avatar chooser through a signed-in client, then checks both ends: what
 * the screen and session show, and what the account on the server side holds. Purchases made in
 * the shop decide what the chooser lists next, so the order of steps inside a test matters.
 * FirstStart covers the path where registration itself leads to the chooser.
 */
#include "shop/ItemGrid.h"
#include "tests/shop/ShopScreenTest.h"

namespace pelvaro {
namespace {

constexpr char kChooser[] = "ChooseDefaultAvatarScreen";
constexpr char kNoBonus[] = "Bạn đăng kí nhiều hơn 1 tài khoản";

class ItemScreensTest : public ShopScreenTest {
protected:
    void openShop() {
        SwitchScene::switchToShoppingScreen();
        arriveAt("ShoppingScreen");
    }
    void openChooser(bool afterRegistration) {
        SwitchScene::switchToChooseAvatarScreen(afterRegistration, false, 0);
        arriveAt(kChooser);
    }
    // Taps what is on show, so the category that holds the picture must be open already.
    void buy(const char* picture) {
        tapImage(picture);
        tapText("Mua");
    }
    int itemCount() const { return find<ItemGrid>()->getCellCount(); }
};

TEST_F(ItemScreensTest, EachCategoryListsOnlyWhatIsForSale) {
    openShop();
    const std::pair<const char*, int> categories[] = {{"Bảo bối", 12}, {"Vật phẩm", 7}, {"Hình ảnh", 11}};
    for (const auto& [caption, count] : categories) {
        tapText(caption);
        EXPECT_EQ(itemCount(), count) << caption;
        // The count keeps the pictures apart: shop-12, shop-7 and shop-11.
        shot("shop-" + std::to_string(count));
    }
    back();
    EXPECT_TRUE(waitUntil([this] { return screenName() != "ShoppingScreen"; }));
}

TEST_F(ItemScreensTest, ABoughtAvatarIsPaidForOnceAndCanBeChosen) {
    const int before = money();
    openShop();
    buy("caoboi.png");
    EXPECT_TRUE(waitForText("Bạn đã mua đồ thành công"));
    buy("caoboi.png");
    EXPECT_TRUE(waitForText("Bạn đã sở hữu từ trước rồi"));
    tapText("Vật phẩm");
    buy("xemay.png");
    EXPECT_TRUE(waitForText("Bạn đã mua đồ thành công"));
    // Covers one avatar and one motorbike; the refused second avatar must add nothing to the 2700.
    EXPECT_EQ(money(), before - 2700);
    EXPECT_EQ(account().money, money());

    // Lowers the account's money but not the session's copy, so the two differ when the purchase
    // is tried.
    account().money = 100;
    tapText("Hình ảnh");
    buy("alien.png");
    EXPECT_TRUE(waitForText("Bạn không còn đủ tiền để mua, hãy nạp thêm tiền"));

    openChooser(false);
    EXPECT_EQ(itemCount(), 5);  // the motorbike is no avatar
    shot("avatar-chooser");
    tapImage("caoboi.png");
    EXPECT_TRUE(waitUntil([this] { return screenName() != kChooser; }));
    EXPECT_EQ(account().avatar, 7);
}

TEST_F(ItemScreensTest, TheChooserSkipsUnknownItemsKeepsExpiredOnesAndListsARepeatedAnswerOnce) {
    openChooser(false);
    EXPECT_EQ(itemCount(), 4);

    Packet owned(Event::PlayerItems);
    owned.byte(0);
    // One of these three indexes adds a cell, taking the count from 4 to 5. The -1 given as the
    // time marks an item as expired.
    for (const int index : {36, -1, 16}) owned.byte(index).int64(-1);
    push(owned);
    push(owned);
    EXPECT_EQ(itemCount(), 5);
    EXPECT_TRUE(seesImage("thieunu.png"));
}

/// No account is saved on the device, so the client registers one.
class FirstStart : public ClientTest {};

TEST_F(FirstStart, ANewAccountChoosesItsAvatarAndGoesOnToTheMainScreen) {
    start();
    ASSERT_TRUE(waitUntil([this] { return screenName() == kChooser; }));
    // Gives a notice time to appear; without the wait its absence would prove little.
    wait(0.5);
    EXPECT_FALSE(seesPart(kNoBonus));
    shot("avatar-chooser-first-start");
    tapImage("avatar_default2.png");
    EXPECT_TRUE(waitUntil([this] { return screenName() == "MainScreen"; }));
    EXPECT_EQ(server().accounts().all().back().avatar, 3);
}

TEST_F(ItemScreensTest, ANewAccountWithoutItsBonusIsToldWhyAndGoesOnToTheMainScreen) {
    const std::string mainScreen = screenName();
    // The notice depends on the money held when the chooser opens: 1001 shows none, 1000 does.
    session().getPlayer().money = 1001;
    openChooser(true);
    EXPECT_FALSE(seesPart(kNoBonus));

    session().getPlayer().money = 1000;
    openChooser(true);
    EXPECT_TRUE(seesPart(kNoBonus));
    shot("avatar-no-bonus");
    tapText("Đồng ý");
    tapImage("avatar_default3.png");
    EXPECT_TRUE(waitUntil([&] { return screenName() == mainScreen; }));
    EXPECT_EQ(account().avatar, 4);
}

}  // namespace
}  // namespace pelvaro
