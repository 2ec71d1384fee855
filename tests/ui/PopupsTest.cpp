/*
 * Plays the account suggestions popup (rename and social link) and the shop item dialog against a
 * test server that keeps real account state. Refused input stops at the client, while accepted
 * input travels to the server and its answer changes the popup, the session and the saved
 * settings. Tests therefore compare both sides: the texts on screen and the account on the server.
 */
#include "core/platform/FacebookService.h"
#include "engine/EditBox.h"
#include "engine/SettingsStore.h"
#include "standin/account/SignIn.h"
#include "tests/ui/UiTest.h"
#include "ui/popups/GameServerSuggestDialog.h"
#include "ui/popups/ShoppingItemDialog.h"

namespace pelvaro {
namespace {

class Suggestions : public UiTest {
protected:
    void open(bool rename, bool link) {
        // Answers the platform's login call with nothing, so a login ends only when
        // answerSocialLogin delivers a result.
        answerJava("doLogin", JavaValue());
        account().numbers[standin::SignIn::kMayRename] = 1;
        // After the leading 1, the two flags choose which sections the popup offers.
        push(Packet(Event::ServerSuggest).bytes(1, rename, link));
    }
    void renameTo(const std::string& name) {
        fill(*find<EditBox>(), name);
        tapText("Đổi tên");
    }
    void answerSocialLogin(int status) {
        // The tap has to come first, since it starts the login that the platform callback below
        // then finishes. A status of 0 is success; 1 stands for a failure.
        tapImage("btn_fblink_popup.png");
        Java_com_vq_game_client_FacebookServiceAndroid_onFBLogin(status, "token", "1", "An");
    }
};

TEST_F(Suggestions, BadNamesAreRefusedWithoutAskingTheServer) {
    open(true, true);
    shot("suggestions");
    // The three names fail for different reasons: the player's present name, a forbidden
    // character, and a reserved word found inside the name whatever its case.
    for (const auto& [name, text] :
         {std::pair{kName, "Mời bạn nhập tên"}, {"a-b", "chỉ được chứa"}, {"xAdMinx", "phải không chứa"}}) {
        renameTo(name);
        EXPECT_TRUE(seesPart(text)) << name;
    }
    EXPECT_EQ(peer().count(Request::ServerSuggest), 0);
    tap(*find<EditBox>());
    EXPECT_TRUE(seesPart("một lần duy nhất"));
    shot("suggestions-editing");
}

TEST_F(Suggestions, ARenameCanBeTriedAgainAndThenChangesTheSavedAccount) {
    // Takes the name beforehand, so the refusal comes from the server and not from the checks in
    // the client.
    server().accounts().create("daco", "x");
    open(true, false);
    renameTo("daco");
    EXPECT_TRUE(waitForText("Tên của bạn đã có trong hệ thống. Hãy chọn một tên khác!"));
    // A refusal leaves the session's name alone and the popup open for the next attempt.
    EXPECT_EQ(session().getPlayer().name, kName);

    renameTo("tenmoi");
    EXPECT_TRUE(waitForText("Bạn đã đổi tên thành công."));
    EXPECT_EQ(find<GameServerSuggestDialog>(), nullptr);
    EXPECT_EQ(session().getPlayer().name, "tenmoi");
    // The saved user name must follow the rename, as must the account on the server.
    EXPECT_EQ(SettingsStore::getInstance().getString("username"), "tenmoi");
    EXPECT_EQ(account().name, "tenmoi");
}

TEST_F(Suggestions, ALinkCanBeTriedAgainAndThenLeavesTheOtherSection) {
    open(true, true);
    answerSocialLogin(1);
    EXPECT_TRUE(waitForText("Liên kết Facebook không thành công, xin vui lòng thử lại sau!"));
    answerSocialLogin(0);
    EXPECT_TRUE(waitForText("Tài khoản của bạn đã được liên kết với Facebook thành công."));
    EXPECT_EQ(account().socialId, "token");
    // A finished link removes its own section only; the popup stays open for the rename.
    EXPECT_FALSE(sees("LIÊN KẾT TÀI KHOẢN"));
    EXPECT_TRUE(sees("ĐỔI TÊN TÀI KHOẢN"));
}

TEST_F(Suggestions, AnAnswerAfterThePopupClosedGoesToTheScreen) {
    // Holds back the server's own answer, so the test can send one after the popup has closed.
    peer().silence(Request::ServerSuggest);
    open(true, false);
    renameTo("tenmoi");
    // Back does not close the popup, whose close button is still there for the next tap.
    back();
    tapImage("account_btn_close_popup.png");
    push(Packet(Event::ServerSuggest).bytes(3, 1));
    EXPECT_TRUE(sees("Đổi tên thành công."));
    // The same answer a second time must not disturb the name that the first one set.
    push(Packet(Event::ServerSuggest).bytes(3, 1));
    EXPECT_EQ(session().getPlayer().name, "tenmoi");
}

using ItemDialog = UiTest;

// Finds the first ordinary item of a type that costs money. The result is dereferenced without a
// check, so the shop must hold such an item, and the reference is valid only as long as the
// manager's list.
const ShoppingItem& firstOnSale(ItemType type) {
    return *std::ranges::find_if(
        ShoppingItemManager::getInstance().items(),
        [type](const ShoppingItem& item) { return item.type == type && item.price > 0 && !item.special; });
}

TEST_F(ItemDialog, AnOfferShowsTheServersTermsAndBuysTheItem) {
    const ShoppingItem& item = firstOnSale(ItemType::Power);
    account().money = item.price;
    // The offer carries its own term and price, 7 days and 12345, and the dialog shows these.
    push(Packet(Event::ShoppingItemOffer, item.index, 7, 12345));
    EXPECT_THAT(texts(), testing::IsSupersetOf<std::string>({"12345$", "7 ngày", item.description}));
    shot("offer");
    tapText("Mua");
    EXPECT_TRUE(waitForText("Bạn đã mua đồ thành công"));
    EXPECT_TRUE(account().owns(item.index, server().now()));
}

TEST_F(ItemDialog, AnOwnedAvatarShowsItsTimeLeftAndCanBeChosen) {
    const ShoppingItem& avatar = firstOnSale(ItemType::Avatar);
    // The time left is in milliseconds: 2 * 60 + 5 is 125 minutes, or 7500000 ms, shown as 2 hours
    // 5 minutes.
    stage().addChild(ShoppingItemDialog::createOwned({avatar, (2 * 60 + 5) * 60'000}));
    EXPECT_TRUE(sees("2 giờ 5 phút"));
    shot("owned");
    tapText("Chọn");
    // Asserted rather than expected, because the next line reads the request and needs one to
    // exist.
    ASSERT_TRUE(waitForRequest(Request::SelectAvatar));
    EXPECT_EQ(peer().last(Request::SelectAvatar).readByte(), avatar.index);
}

}  // namespace
}  // namespace pelvaro
