/*
 * Converts fuzzing scripts between raw bytes and separate steps, and writes new ones.
 * Script::parse accepts arbitrary bytes and Script::bytes puts the parts back together with length
 * fields that fit their operands. ScriptWriter appends steps straight to a byte string. The table
 * of screens gives the low selectors their meaning.
 */
#include "tests/support/FuzzScript.h"

#include "core/net/wire/QZEvent.h"
#include "core/session/SwitchScene.h"

namespace pelvaro::fuzz {
namespace {

// A screen's place is its selector, so inserting or moving an entry changes what existing scripts
// open. A new one at the end still shifts the selectors that wrap round.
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

/// How many operand bytes a step has before any that its operands count.
std::size_t fixedOperands(Step step) {
    // For a push these are the type and the two length bytes, for a raw step its length byte.
    // Counted bytes come on top.
    switch (step) {
        case Step::Push: return 3;
        case Step::Tap: return 2;
        case Step::TapItem:
        case Step::Wait:
        case Step::Raw: return 1;
        case Step::Cut:
        case Step::Back:
        case Step::Count: break;
    }
    return 0;
}

}  // namespace

Script Script::parse(std::string_view bytes) {
    Script script;
    if (bytes.empty()) return script;
    script.selector = static_cast<std::uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    while (!bytes.empty()) {
        // The byte is kept as it was, not reduced to its step, so writing the script again gives
        // the same byte. With seven steps, 10 means 10 % 7 = 3, a Wait.
        Part part{.operation = static_cast<std::uint8_t>(bytes.front())};
        bytes.remove_prefix(1);
        const std::size_t fixed = fixedOperands(part.step());
        if (bytes.size() < fixed) break;
        std::size_t counted = 0;
        if (part.step() == Step::Push) {
            part.type = static_cast<std::uint8_t>(bytes[0]);
            // The casts keep bytes from 0x80 up from turning negative. 0x01 and 0x2C give 256 + 44
            // = 300.
            counted = static_cast<std::uint8_t>(bytes[1]) << 8 | static_cast<std::uint8_t>(bytes[2]);
            bytes.remove_prefix(fixed);
        } else if (part.step() == Step::Raw) {
            counted = static_cast<std::uint8_t>(bytes[0]);
            bytes.remove_prefix(fixed);
        } else {
            part.operands = bytes.substr(0, fixed);
            bytes.remove_prefix(fixed);
        }
        // A length beyond the end takes what is left: 300 announced with 10 remaining gives 10
        // operand bytes, and bytes() then writes 10 as the length.
        counted = std::min(counted, bytes.size());
        part.operands += bytes.substr(0, counted);
        bytes.remove_prefix(counted);
        script.parts.push_back(std::move(part));
    }
    return script;
}

std::string Script::bytes() const {
    std::string bytes(1, static_cast<char>(selector));
    for (const Part& part : parts) {
        bytes += static_cast<char>(part.operation);
        if (part.step() == Step::Push) {
            // Cut to what two length bytes can say. Without this, 65537 bytes would be announced
            // as 1 and the rest read as further steps.
            const std::size_t size = std::min<std::size_t>(part.operands.size(), 0xffff);
            bytes += static_cast<char>(part.type);
            bytes += static_cast<char>(size >> 8);
            bytes += static_cast<char>(size);
            bytes.append(part.operands, 0, size);
        } else if (part.step() == Step::Raw) {
            const std::size_t size = std::min<std::size_t>(part.operands.size(), 0xff);
            bytes += static_cast<char>(size);
            bytes.append(part.operands, 0, size);
        } else {
            bytes += part.operands;
        }
    }
    return bytes;
}

std::span<const Destination> screens() {
    return kScreens;
}

int selectorOf(std::string_view screenName) {
    // The first match wins, so "MainScreen", which stands in the table twice, gives 0.
    for (std::size_t i = 0; i < std::size(kScreens); ++i)
        if (kScreens[i].screenName == screenName) return static_cast<int>(i);
    return -1;
}

void ScriptWriter::push(std::string_view packet) {
    // A packet too short to hold a header writes no step at all.
    if (packet.size() < NetworkPackage::kHeaderSize) return;
    const std::string_view payload = packet.substr(NetworkPackage::kHeaderSize);
    put(Step::Push);
    // The type byte follows the packet's own length field. That field is not copied; the step's
    // length counts the payload alone.
    bytes_ += packet[NetworkPackage::kLengthSize];
    bytes_ += static_cast<char>(payload.size() >> 8);
    bytes_ += static_cast<char>(payload.size());
    bytes_ += payload;
}

void ScriptWriter::wait(int frames) {
    for (; frames > 0; frames -= 256) {
        put(Step::Wait);
        // The byte stores one less than the frames, so a step covers 1 to 256. For 300 frames this
        // writes 255 and then 43, and for zero or fewer nothing.
        bytes_ += static_cast<char>(std::min(frames, 256) - 1);
    }
}

}  // namespace pelvaro::fuzz
