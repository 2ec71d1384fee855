/*
 * Drives the leaderboard: it sends the first request once the transition has ended, reads the
 * answers and swaps the layer below a fixed header. A negative board argument starts with the list
 * of boards and asks for the champions; any other goes straight to that board's leading ranking.
 * Later requests come from the layers, but their answers arrive here, and the session's
 * leaderBoardIndex tells which board they belong to. The list layer is held in list_, so it
 * outlives its removal from the screen.
 */
#include "social/leaderboard/LeaderBoardScreen.h"

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "core/session/model/ShoppingItem.h"
#include "social/leaderboard/GameDetailLayer.h"
#include "social/leaderboard/GameListLayer.h"
#include "ui/Ui.h"

namespace pelvaro {

using namespace leaderboard;

namespace {

constexpr int kHighestRank = 1'000'000;

}  // namespace

LeaderBoardMain::LeaderBoardMain(std::int8_t board) : board_(board) {
    ui::backdrop(*this);
    session().leaderBoardArgument = board;
    initHeaderButton();
    // With a fixed board there is no layer until its ranking arrives, and list_ stays null, which
    // is why its users check it.
    if (board_ < 0) {
        list_ = make<GameListLayer>();
        addChild(list_, 0, kLayerTag);
    }
    FacebookLog::logEvent("switchscreen", "screenName", "leaderboard");
}

void LeaderBoardMain::initHeaderButton() {
    const float h = headerHeight();
    const float top = ui::height();
    ui::picture(*this, "header_bg.png")
        .stretch(ui::width(), h)
        .at(ui::width(0.5f), top - h / 2)
        .z(zorder::kHeader);
    // The touch area is this strip, an eighth of the window wide; the arrow below is a plain
    // picture without an action.
    ui::button(*this, "header_bg.png", {}, [this] { backCallback(); })
        .stretch(ui::width(0.125f), h)
        .at(ui::width(0.0625f), top - h / 2);
    ui::picture(*this, "btn_back.png").fitHeight(0.5f * h).at(0.75f * h, top - h / 2);
    const Player& me = session().getPlayer();
    // The name is looked up when the button is pressed, so the callback holds no reference to the
    // player.
    ui::button(
        *this, avatarPicture(me.avatar), {},
        [] { SwitchScene::switchToProfileScreen(SessionManager::getInstance().getPlayer().getName()); })
        .fitHeight(0.8f * h)
        .at(3.5f * h / 2, top - h / 2);
    const float font = ui::height(0.046f);
    ui::label(*this, me.getName(), font).anchor(0, 0.5f).at(4.5f * h / 2, top - 0.3f * h);
    ui::label(*this, formatMoney(me.money), font)
        .color(colors::kYellow)
        .anchor(0, 0.5f)
        .at(4.5f * h / 2, top - 0.7f * h);
}

void LeaderBoardMain::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    showBusy();
    if (board_ < 0) return session().getChampionList();
    // The detail layer reads both fields when it is built, so they must be set before the answer
    // comes.
    session().leaderBoardIndex = board_;
    session().leaderBoardLeadingTab = true;
    session().getTopPlayer(board_, leaderboard::kLeading);
}

int LeaderBoardMain::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::TopPlayers: processGetTopPlayerReturn(in); break;
        case Event::TopRichest: processGetTopRichestPlayerReturn(in); break;
        case Event::ChampionList: {
            closeBusy();
            const auto readName = [](BufferReader& reader) {
                // Each entry starts with a byte that is not used here but must be read to reach
                // the name.
                reader.readByte();
                return reader.readString();
            };
            const std::vector<std::string> names = readList(in, readName);
            if (list_) list_->onChampionListReturn(names);
            break;
        }
        default: break;
    }
    return 1;
}

void LeaderBoardMain::processGetTopPlayerReturn(BufferReader& in) {
    closeBusy();
    // This number and the byte further down are read only to move the buffer on; leaving one out
    // would shift the fields that follow. The position gets 1 added to make a rank, so position 0
    // is shown as rank 1.
    in.readInt32();
    const int myScore = in.readInt32();
    const int myPosition = in.readInt32();
    in.readByte();
    const auto readPlayer = [](BufferReader& reader) {
        std::string name = reader.readString();
        const int point = reader.readInt32();
        const std::int8_t avatar = reader.readByte();
        const int level = reader.readInt32();
        const int money = reader.readInt32();
        LeaderBoardPlayerInfo player =
            LeaderBoardPlayerInfo::create(std::move(name), point, avatar, level, money);
        player.setFriend(reader.readByte() == 1);
        return player;
    };
    switchToGameDetailLayer(readList(in, readPlayer), 0, myScore, myPosition + 1);
}

void LeaderBoardMain::processGetTopRichestPlayerReturn(BufferReader& in) {
    closeBusy();
    const int myPosition = in.readInt32();
    in.readByte();
    const auto readPlayer = [](BufferReader& reader) {
        std::string name = reader.readString();
        const int money = reader.readInt32();
        LeaderBoardPlayerInfo player =
            LeaderBoardPlayerInfo::create(std::move(name), money, reader.readByte());
        player.setFriend(reader.readByte() == 1);
        return player;
    };
    // This answer has no score, so 0 is passed; the score label is made only for boards above 0.
    switchToGameDetailLayer(readList(in, readPlayer), 0, 0, myPosition + 1);
}

void LeaderBoardMain::switchToGameDetailLayer(std::vector<LeaderBoardPlayerInfo> players, int, int myScore,
                                              int myRank) {
    // The two labels belong to the screen, not to the layer, so they have to be removed with it.
    // Otherwise switching between the leading and rising rankings would pile new labels on the old
    // ones.
    for (const int tag : {kLayerTag, kRankTag, kScoreTag}) removeChildByTag(tag);
    addChild(make<GameDetailLayer>(std::move(players)), 0, kLayerTag);
    showingList_ = false;

    const float h = headerHeight();
    const float top = ui::height();
    const float font = ui::height(0.046f);
    const int board = session().leaderBoardIndex;
    if (board > 0)
        ui::label(*this, scoreWord(board) + formatNumber(myScore) + " ván", font)
            .anchor(1, 0.5f)
            .at(ui::width(0.97f), top - 0.7f * h)
            .tag(kScoreTag);
    // A position of -1 becomes rank 0 and is shown as unranked, as is a rank above a million.
    const bool ranked = myRank >= 1 && myRank <= kHighestRank;
    ui::label(*this, ranked ? "Hạng: " + formatNumber(myRank) : "Chưa xếp hạng", font)
        .color(kOrange)
        .anchor(1, 0.5f)
        .at(ui::width(0.96f), top - 0.3f * h)
        .tag(kRankTag);
}

// Puts back the same layer object, so the champions already filled in are still there and no
// request is needed. The caller checks that list_ is not null.
void LeaderBoardMain::showList() {
    for (const int tag : {kLayerTag, kRankTag, kScoreTag}) removeChildByTag(tag);
    addChild(list_, 0, kLayerTag);
    showingList_ = true;
}

void LeaderBoardMain::backCallback() {
    // A screen opened on one board leaves at once. Otherwise a ranking first goes back to the
    // list, and only the list leaves for the main screen. Events are stopped only when leaving,
    // since the list still needs the answer to its next request.
    if (board_ >= 0) {
        stopReceivingEvents();
        return SwitchScene::switchToPreviousScreen();
    }
    if (!showingList_ && list_) return showList();
    stopReceivingEvents();
    SwitchScene::switchBackToMainScreen(SwitchScene::kGamesPanel);
}

}  // namespace pelvaro
