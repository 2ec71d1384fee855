/*
 * Checks the profile screen with its tabs for personal data, assets and achievements, for one's
 * own account and for other players. Tests prepare the server's account first, open the screen,
 * edit or switch tabs, and then compare the screen, the request's fields and the stored account.
 * Handmade packets bring in records and item lists that the server would not send by itself,
 * including one that arrives after its tab has been left.
 */
#include "core/session/model/ShoppingItem.h"
#include "social/profile/ProfileScene.h"
#include "social/profile/ThanhtichLayer.h"
#include "standin/account/SignIn.h"
#include "standin/table/Records.h"
#include "tests/social/SocialScreenTest.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

class ProfileTest : public SocialScreenTest {
protected:
    void openOwnProfile() {
        tapImage(avatarPicture(session().getPlayer().avatar));
        arriveAt("ProfileScreen");
    }
    // Opens the screen by name without a tap, so any account can be shown from wherever the test
    // stands.
    void openProfileOf(const std::string& name) {
        SwitchScene::switchToProfileScreen(name);
        arriveAt("ProfileScreen");
    }
    /// The edit box that a tap on a field's value opens.
    EditBox& openField(const std::string& shownValue) {
        tapText(shownValue);
        EditBox* box = nullptr;
        // Several edit boxes can exist at once; the one that the tap opened is known by its focus.
        for (EditBox* candidate : findAll<EditBox>())
            if (candidate->hasFocus()) box = candidate;
        EXPECT_TRUE(box);
        return *box;
    }
    /// The rename box lies over the name, above every field.
    EditBox& renameBox() {
        EditBox* top = nullptr;
        for (EditBox* box : findAll<EditBox>())
            if (!top || box->getWorldBox().y > top->getWorldBox().y) top = box;
        EXPECT_TRUE(top);
        return *top;
    }
    // Builds one record: the game's byte followed by ten 32-bit numbers, with the rank as the
    // seventh. The record test writes further records of the same length by hand.
    static Packet achievement(GameId game, int wins, int games, int rank) {
        Packet record(Event::Achievements);
        record.byte(game).int32(wins).int32(games).int32(0).int32(12'000).int32(40).int32(3).int32(rank);
        return record.int32(wins).int32(0).int32(600);
    }
};

TEST_F(ProfileTest, TheOwnProfileSendsItsFieldsAndOtherProfilesCannotBeEdited) {
    // Set before the screen opens, since the profile is fetched on opening.
    account().texts["profile.alias"] = "Ba Khía";
    openOwnProfile();
    EXPECT_EQ(peer().count(Request::GetAllProfile), 1);
    EXPECT_TRUE(sees("nguoichoi") && sees("Ba Khía") && sees("Nam") && sees("Chưa nhập"));
    shot("profile-own");

    EditBox& address = openField("Chưa nhập");
    fill(address, "Hội An");
    // A tap outside the field ends the editing, after which the new value stands in the field's
    // place.
    tap(Vec2{480, 620});
    EXPECT_TRUE(sees("Hội An"));
    tapText("Cập nhật");
    EXPECT_TRUE(waitForText("Cập nhật thành công!"));
    EXPECT_EQ(account().texts["profile.address"], "Hội An");
    // The update sends the untouched fields too, so they must come back as they were and not
    // blank.
    EXPECT_EQ(account().texts["profile.alias"], "Ba Khía");
    EXPECT_EQ(account().numbers["profile.gender"], 0);
    tapText("Thông tin");
    wait(0.5);
    EXPECT_EQ(peer().count(Request::GetAllProfile), 1) << "the shown tab was asked for again";

    openProfileOf("CoBaSaiGon");
    EXPECT_TRUE(sees("CoBaSaiGon") && sees("Cô Ba") && sees("Nữ") && sees("2.640.000$") && sees("Địa chủ"));
    EXPECT_FALSE(sees("Cập nhật") || seesImage("btn_edit.png") || seesImage("btn_fblink.png"));
    shot("profile-other");
    // The same tap that opens a field on one's own profile must do nothing here.
    tapText("Cô Ba");
    EXPECT_FALSE(find<EditBox>() && find<EditBox>()->hasFocus());
    // The picture still reacts on another player's profile and leads to the choice of avatars.
    tapImage(avatarPicture(server().accounts().find("CoBaSaiGon")->avatar));
    EXPECT_TRUE(waitUntil([this] { return screenName() == "ChooseDefaultAvatarScreen"; }));
}

TEST_F(ProfileTest, AGenderTheBoxDoesNotNameIsSentAsFemale) {
    // The server stores a value outside the two that the box can name, so the field shows neither.
    account().numbers["profile.gender"] = 2;
    openOwnProfile();
    EXPECT_FALSE(sees("Nam") || sees("Nữ"));
    tapText("Cập nhật");
    ASSERT_TRUE(waitForRequest(Request::UpdateProfile));
    BufferReader update = peer().last(Request::UpdateProfile);
    // The reader runs through the fields in order, so the ones that are not checked must still be
    // read to reach the next.
    update.readString();
    EXPECT_EQ(update.readByte(), 1);
    update.readString();
    EXPECT_EQ(update.readInt64(), 0);
    update.readString();
    EXPECT_EQ(update.readString(), "mood");
}

TEST_F(ProfileTest, ARenameIsCheckedHereAndTheNextTabAsksForTheNewName) {
    // The edit button depends on this flag of the account, and it disappears once the rename has
    // succeeded.
    account().numbers[standin::SignIn::kMayRename] = 1;
    openOwnProfile();
    tapImage("btn_edit.png");
    EXPECT_TRUE(sees("CHÚ Ý: Bạn chỉ được đổi tên một lần duy nhất!"));
    // Confirming without a change closes the form and brings the edit button back instead of
    // sending the old name.
    tapImage("btn_ok.png");
    EXPECT_TRUE(seesImage("btn_edit.png")) << "the unchanged name closes the form";

    const std::pair<const char*, const char*> refused[] = {
        {"tên mới", "Tên đăng nhập chỉ được chứa các ký tự a -> z, A -> Z, 0 -> 9 hoặc _"},
        {"superadmin", "Tên đăng nhập phải không chứa \"admin\", \"quantri\", \"Pelvaro\""},
        {"", "Mời bạn nhập tên đăng nhập mới."},
    };
    tapImage("btn_edit.png");
    // The form stays open after each refusal, so the next name is typed into the same box. The
    // names fail on forbidden characters, on a forbidden word inside a longer name, and on being
    // empty.
    for (const auto& [name, text] : refused) {
        fill(renameBox(), name);
        tapImage("btn_ok.png");
        EXPECT_TRUE(sees(text)) << name;
    }
    // Still no request after three refusals, so these checks were made by the client.
    EXPECT_EQ(peer().count(Request::ServerSuggest), 0);

    fill(renameBox(), "CaoThuMoi");
    tapImage("btn_ok.png");
    EXPECT_TRUE(waitForText("Bạn đã đổi tên thành công."));
    EXPECT_TRUE(sees("CaoThuMoi"));
    EXPECT_FALSE(seesImage("btn_edit.png") || seesImage("btn_ok.png"));
    // The new name has to reach both the session and the server's account.
    EXPECT_EQ(session().getPlayer().getName(), "CaoThuMoi");
    EXPECT_EQ(account().name, "CaoThuMoi");

    tapText("Thành tích");
    ASSERT_TRUE(waitForRequest(Request::GetPlayerAchievement));
    // The screen must ask with the new name, because no account answers to the old one any longer.
    EXPECT_EQ(peer().last(Request::GetPlayerAchievement).readString(), "CaoThuMoi");
}

TEST_F(ProfileTest, TheLinkSendsTheSocialLoginAndHidesItselfOnSuccess) {
    openOwnProfile();
    ASSERT_TRUE(seesImage("btn_fblink.png"));
    tapImage("btn_fblink.png");
    EXPECT_TRUE(waitForText("Tài khoản của bạn đã được liên kết với Facebook thành công."));
    EXPECT_FALSE(seesImage("btn_fblink.png"));
    // The server has stored the link, so more than the button has changed.
    EXPECT_FALSE(account().socialId.empty());
}

TEST_F(ProfileTest, TheAssetsTabTellsAnEmptyKindAndShowsOwnedItems) {
    openOwnProfile();
    tapText("Tài sản");
    settle();
    EXPECT_TRUE(sees("Không sở hữu hình ảnh có giá trị nào.\nVui lòng đến Cửa hàng để mua."));
    shot("profile-assets-empty");

    // The screen shows whatever the server lists under the kind asked for, whatever its own kinds.
    Packet owned(Event::PlayerItems, std::int8_t{0});
    for (const int index : {7, 8, 20, 21, 22, 23})
        owned.byte(static_cast<std::int8_t>(index)).int64(86'400'000);
    peer().answer(Request::GetPlayerItems, owned);
    tapText("Vật phẩm");
    settle();
    tapText("Hình ảnh");
    settle();
    // The three requests are the opening of the tab and the two changes of kind. Each change asks
    // again, so the scripted list replaces the empty one.
    EXPECT_EQ(peer().count(Request::GetPlayerItems), 3);
    ASSERT_TRUE(find<GXMultiColumnTableView>());
    EXPECT_EQ(find<GXMultiColumnTableView>()->getCellCount(), 6)
        << "every kind that the server lists is shown";
    shot("profile-assets");
    tap(Vec2{120, 200});
    EXPECT_TRUE(waitForText("Chọn")) << "an owned avatar's dialog offers to choose it";
    back();
    // Back to the server's own answers, or the next profile would show the same six items.
    peer().restore(Request::GetPlayerItems);

    openProfileOf("MinhAnh");
    tapText("Tài sản");
    settle();
    // Another player's empty list lacks the second line, which invites the owner to the shop.
    EXPECT_TRUE(sees("Không sở hữu hình ảnh có giá trị nào."));
}

TEST_F(ProfileTest, AchievementsListKnownGamesWithTheirRanksAndBadges) {
    // The stand-in lists the games that the player has played, and no other.
    standin::Account& player = server().accounts().create("tay_moi", "mk_123456");
    for (const GameId game : {GameId::TLMN, GameId::Xam, GameId::Cotuong, GameId::Chan})
        standin::countHand(player, game, 12'000, server().now());
    openProfileOf("tay_moi");
    tapText("Thành tích");
    settle();
    // One row for each of the four games counted above.
    EXPECT_EQ(rowCount(), 4);
    shot("profile-achievements");

    Packet records = achievement(GameId::TLMN, 0, 12, 0);
    // A record for something that is not a game gets no row: three records give two rows. Its ten
    // numbers must still be read, or the Poker record behind it would start at the wrong byte.
    records.byte(GameId::Shop)
        .int32(1)
        .int32(1)
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(0);
    records.byte(GameId::Poker)
        .int32(30)
        .int32(20)
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(0)
        .int32(1'000'000)
        .int32(0)
        .int32(0)
        .int32(0);
    push(records);
    EXPECT_EQ(rowCount(), 2);
    // Rank 0 is shown as 1, and 1,000,000 as unranked. The -10 is 20 games less 30 wins, shown as
    // it comes out. "3 + 40%" joins two fields of the first record.
    EXPECT_TRUE(sees("Hạng: 1") && sees("Không xếp hạng") && sees("3 + 40%") && sees("12") && sees("-10"));
    EXPECT_TRUE(sees("12.000$"));

    tapImage("win_none.png");
    EXPECT_TRUE(seesPart("Huân chương vinh danh:\nSố trận thắng \nCấp độ: Chưa đạt được"));
    // With 0 wins the first medal is 5 away.
    EXPECT_TRUE(sees("Cần thêm 5 trận thắng nữa để đạt được huân chương mức cao hơn."));
    shot("profile-badge");
    tapText("Đóng");
    EXPECT_FALSE(sees("Đóng"));

    // A packet without records empties the list instead of leaving the old rows.
    push(Packet(Event::Achievements));
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(ProfileTest, ALateItemListDoesNotReplaceTheAchievements) {
    openOwnProfile();
    tapText("Tài sản");
    settle();
    tapText("Thành tích");
    settle();
    // Plays an answer to the assets tab that comes in after the player has moved on. The
    // achievements must stay, and no picture from the list may appear over them.
    push(Packet(Event::PlayerItems).byte(0).byte(7).int64(1000));
    EXPECT_TRUE(find<ThanhtichLayer>());
    EXPECT_FALSE(seesImage("caoboi.png"));
    leaveTo("MainScreen");
}

}  // namespace
}  // namespace pelvaro
