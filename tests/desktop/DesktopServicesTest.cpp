/*
 * Checks the desktop versions of the platform services: stored identity, opened links, the
 * practice social account, HTML fragments and the date picker. Constructing a DesktopServices puts
 * its hooks behind the static helpers and the social service, so a test changes their behaviour by
 * creating one with other options. Requests are answered only as finishDownloads() runs, so
 * results are read after it. The date picker is driven through taps and drags on what the screen
 * shows.
 */
#include "desktop/DesktopServices.h"

#include <chrono>

#include "core/platform/Device.h"
#include "core/platform/FacebookService.h"
#include "core/platform/HTMLContentLoader.h"
#include "core/platform/SharedDataManager.h"
#include "engine/Files.h"
#include "tests/support/ServicesTest.h"
#include "ui/kit/CMDatePicker.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using DesktopServicesTest = ServicesTest;

// Collects the callbacks for later checks. Friends are keyed by name, so a page delivered twice
// does not raise the count.
struct SocialReports : FacebookEventListener {
    void onFBLogin(SocialStatus status, const std::string&, const std::string&, const std::string&) override {
        login = status;
    }
    void onFBFriendListReturn(SocialStatus, const std::vector<FriendFacebookInfo>& page,
                              const std::string& next) override {
        for (const FriendFacebookInfo& info : page) friends[info.friendName] = info.inviteId;
        cursor = next;
    }
    void onFBFriendInvited(SocialStatus, const std::map<std::string, std::string>& texts) override {
        invited = texts.size();
    }

    std::optional<SocialStatus> login;
    std::map<std::string, std::string> friends;
    std::string cursor;
    std::size_t invited = 0;
};

TEST_F(DesktopServicesTest, TheIdentityOutlivesARestartAndItsSecretIsInNoFile) {
    const std::string id = SharedDataManager::getClientId();
    const std::string secret = SharedDataManager::getEmailAddress();
    SharedDataManager::saveAccountList("lan,sealed,1,;");
    reopen();

    EXPECT_EQ(SharedDataManager::getClientId(), id);
    EXPECT_EQ(SharedDataManager::getEmailAddress(), secret);
    EXPECT_EQ(SharedDataManager::loadAccountList(), "lan,sealed,1,;");
    EXPECT_THAT(secret, testing::MatchesRegex("[0-9a-f]{24}@.+"));
    // Looks at the files directly in the writable folder; an entry that cannot be read counts as
    // empty. Only the 24 hex digits before the @ are searched for.
    for (const auto& file : std::filesystem::directory_iterator(files::writablePath()))
        EXPECT_THAT(files::readRaw(file.path()).value_or(""),
                    testing::Not(testing::HasSubstr(secret.substr(0, 24))));
}

TEST_F(DesktopServicesTest, OnlyHarmlessAddressesAreOpened) {
    std::vector<std::string> opened;
    // The calls below reach this hook without being passed the object, so it has to stay alive
    // until the last of them.
    const DesktopServices services({.openUrl = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    }});
    // Of these only the https link gets through: other schemes, bare paths, options and an address
    // with a line break are dropped.
    for (const char* link :
         {"file:///etc/passwd", "/bin/sh", "--help", "vn.app:", "http://a\nb", "https://127.0.0.1/a"})
        AppStoreNavigator::navigateForRating(link);
    // The question mark is escaped, so the text after it stays part of the address and cannot
    // become a mail field.
    NSMessageCompose::sendMailTo("a@b.vn?attach=x");
    NSMessageCompose::navigateTotninahn("8x", "NAP lan&1");
    PhoneDialer::dial("+8419");

    EXPECT_THAT(opened, ElementsAre("https://127.0.0.1/a", "mailto:a@b.vn%3Fattach%3Dx",
                                    "sms:8x?body=NAP%20lan%261", "tel:+8419"));
}

TEST_F(DesktopServicesTest, ThePracticeAccountPagesThroughItsFriends) {
    SocialReports reports;
    // Declared after `reports` and thus destroyed before it, so the listener outlives the service
    // that points to it.
    FacebookService social("app");
    social.setEventListener(&reports);
    social.doLogin();
    social.selectFacebookFriendToInvite(true, 25);
    // The account has 63 friends, delivered as 25, 25 and 13; the fourth request adds no one. Each
    // round checks the page asked for earlier and then requests the next with the new cursor.
    for (const std::size_t delivered : {25, 50, 63, 63}) {
        finishDownloads();
        EXPECT_EQ(reports.friends.size(), delivered);
        social.getFriendsFromFB(true, reports.cursor, 25);
    }
    social.showInviteFriendPopup({"friend01", "friend02"});
    finishDownloads();
    EXPECT_EQ(reports.login, SocialStatus::Success);
    EXPECT_EQ(reports.invited, 2u);

    // With no practice account offered, the same service reports a cancelled login and is no
    // longer logged in, despite the success before.
    const DesktopServices withoutPractice({});
    social.doLogin();
    finishDownloads();
    EXPECT_EQ(reports.login, SocialStatus::Cancelled);
    EXPECT_FALSE(social.isFacebookLogedIn());
}

TEST_F(DesktopServicesTest, FragmentsAreFoundByAttribute) {
    const std::string html = HTMLContentLoader::loadFromURL(publish("/meta.html", R"(
        <p informId="12">Mười <b>hai</b>
            &amp; <br> hết </p><div><span informId='1'>Một</span></div><i newsId=1>Tin</i>)"));

    // Runs of white space shrink to one space, the entity is decoded, and <br> becomes a line
    // break without spaces around it.
    EXPECT_EQ(HTMLContentLoader::getInformDescription(html, 12), "Mười hai &\nhết");
    EXPECT_EQ(HTMLContentLoader::getInformDescription(html, 1), "Một");
    EXPECT_EQ(HTMLContentLoader::getNewsInfo(html, 1), "Tin");
    // The page has an informId of 12 but no such newsId, so the attribute must match as well as
    // the number.
    EXPECT_EQ(HTMLContentLoader::getNewsInfo(html, 12), "");
    EXPECT_EQ(HTMLContentLoader::loadFromURL("http://" + server().webHost() + "/nothing"), "");
    EXPECT_EQ(HTMLContentLoader::loadFromURL("file:///etc/passwd"), "");

    // A deep page is parsed once for all its fragments, within the depth that the parser may take.
    std::string deep = "<p newsId=\"1\">Nông</p>";
    for (int level = 0; level < 20000; ++level) deep += "<div>";
    for (int level = 0; level < 20000; ++level) deep += "</div>";
    deep += "<p newsId=\"9\">Sau</p>";
    const auto start = std::chrono::steady_clock::now();
    // The ids 2 to 8 do not exist, so most of these searches have to cover the whole page in vain.
    for (int id = 1; id <= 9; ++id) std::ignore = HTMLContentLoader::getNewsInfo(deep, id);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(HTMLContentLoader::getNewsInfo(deep, 1), "Nông");
    EXPECT_EQ(HTMLContentLoader::getNewsInfo(deep, 9), "Sau");
}

TEST_F(DesktopServicesTest, TheDatePickerTurnsOnlyToRealDates) {
    const auto dialog = HMQCommon::CMDatePickerDialog::createWithSize(640, 427);
    dialog->setDate("31/01/2024");
    const auto stage = make<Scene>();
    stage->addChild(dialog);
    Director::getInstance().replaceScene(stage);
    wait(1);
    shot("date-picker");

    const auto middleOf = [&](const char* text) {
        // The list needs a name of its own because `found` points into it. It is read anew on each
        // call, as the wheels move between calls.
        const auto items = look();
        const auto found = std::ranges::find(items, text, &ShownItem::text);
        return found == items.end() ? Vec2{} : found->box.center();
    };
    // This point is in the month column, one row below the middle, so the month advances to
    // February. The day 31 does not exist there and drops to 29, as 2024 is a leap year.
    tap({middleOf("Tháng").x, middleOf("2025").y});
    EXPECT_EQ(dialog->getDate(), "29/02/2024");
    // Dragging down by three rows turns the year back by three, to 2021, whose February ends on
    // the 28th.
    drag(middleOf("2022"), middleOf("2025"));
    EXPECT_EQ(dialog->getDate(), "28/02/2021");

    dialog->removeFromParent();
    EXPECT_FALSE(sees("Tháng"));
}

}  // namespace
}  // namespace pelvaro
