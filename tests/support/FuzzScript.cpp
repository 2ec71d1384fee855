#include "tests/support/FuzzScript.h"

#include "core/net/wire/QZEvent.h"
#include "core/session/SwitchScene.h"

namespace pelvaro::fuzz {
namespace {

constexpr Destination kScreens[] = {
    {"MainScreen", [] { SwitchScene::switchBackToMainScreen(); }},
    {"MainScreen", [] { SwitchScene::switchBackToFreeGoldScreen(); }},
    {"GameScreen", [] { SwitchScene::switchToGameScreen(); }},
    {"ThongBaoScreen", [] { SwitchScene::switchToThongBaoScreen(); }},
    {"FriendScreen", [] { SwitchScene::switchToFriendScreen(); }},
    {"MailboxScreen", [] { SwitchScene::switchToMailboxScreen(); }},
    {"LeaderBoardMainScreen", [] { SwitchScene::switchToLeaderBoardScreen(SwitchScene::kBoardList); }},
    {"ProfileScreen", [] { SwitchScene::switchToProfileScreen(""); }},
    {"DailyAchievementScreen", [] { SwitchScene::switchToDailyAchievementScreen(true); }},
    {"FacebookScreen", [] { SwitchScene::switchToFacebookScreen(); }},
    {"FacebookFriendScene", [] { SwitchScene::switchToInviteFriendFBScene(); }},
    {"AddMoneyScreen", [] { SwitchScene::switchToAddMoneyScreen(); }},
    {"ShoppingScreen", [] { SwitchScene::switchToShoppingScreen(); }},
    {"ChooseDefaultAvatarScreen", [] { SwitchScene::switchToChooseAvatarScreen(false, false, 0); }},
    {"LodeScreen", [] { SwitchScene::switchToLodeScreen(); }},
    {"LodeStatisticScreen", [] { SwitchScene::switchToThongkeLodeScreen(); }},
    {"LotteResultScreen", [] { SwitchScene::switchToLotteResultScreen(); }},
    {"LuckyBoxScreen", [] { SwitchScene::switchToLuckyBoxScreen(); }},
    {"SoccerScreen", [] { SwitchScene::switchToSoccerScreen(); }},
    {"DropWordScreen", [] { SwitchScene::switchToDropWordScreen(); }},
    {"XengBitmapScreen", [] { SwitchScene::switchToXengScreen(); }},
    {"WebViewScreen", [] { SwitchScene::switchToWebView("/"); }},
    {"LoginScreen", [] { SwitchScene::switchBackToLoginScreen(); }},
};

}  // namespace

std::span<const Destination> screens() {
    return kScreens;
}

int selectorOf(std::string_view screenName) {
    for (std::size_t i = 0; i < std::size(kScreens); ++i)
        if (kScreens[i].screenName == screenName) return static_cast<int>(i);
    return -1;
}

void ScriptWriter::push(std::string_view packet) {
    if (packet.size() < NetworkPackage::kHeaderSize) return;
    const std::string_view payload = packet.substr(NetworkPackage::kHeaderSize);
    put(Step::Push);
    bytes_ += packet[NetworkPackage::kLengthSize];
    bytes_ += static_cast<char>(payload.size() >> 8);
    bytes_ += static_cast<char>(payload.size());
    bytes_ += payload;
}

void ScriptWriter::wait(int frames) {
    for (; frames > 0; frames -= 256) {
        put(Step::Wait);
        bytes_ += static_cast<char>(std::min(frames, 256) - 1);
    }
}

}  // namespace pelvaro::fuzz
