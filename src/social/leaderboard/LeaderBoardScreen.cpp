#include "social/leaderboard/LeaderBoardScreen.h"

#include <algorithm>

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "core/session/model/LeaderBoards.h"
#include "core/session/model/ShoppingItem.h"
#include "engine/Director.h"
#include "engine/TableView.h"
#include "lobby/Rows.h"
#include "lobby/rooms/PlayerMenuDialog.h"
#include "ui/Ui.h"

namespace pelvaro {
namespace {

constexpr Color kOrange{255, 165, 40};
constexpr int kShownRows = 10;
constexpr int kHighestRank = 1'000'000;
constexpr int kRichestBoard = 0;
constexpr int kKeenestBoard = 1;

SessionManager& session() {
    return SessionManager::getInstance();
}

float headerHeight() {
    return ui::height(0.125f);
}
Size rowSize() {
    return {ui::width(), ui::height() / 6};
}
float iconSize() {
    return 0.8f * rowSize().height;
}

/// Drawn a sixteenth of the window below the header's bottom edge.
Placed<Label> addTitle(Node& parent, const std::string& text) {
    return ui::label(parent, text, ui::height(0.0625f), Face::Bold)
        .color(kOrange)
        .at(ui::width(0.5f), ui::height(1 - 0.1875f));
}

Ref<TableView> addList(Node& parent) {
    return parent.add(TableView::create({ui::width(), ui::height(0.75f)})).at(0, 0);
}

const char* scoreWord(int board) {
    return board == kKeenestBoard ? "Chơi " : "Thắng ";
}

void askForRanking(int board, GameDetailLayer::Kind kind) {
    if (auto* screen = dynamic_cast<BaseScene*>(Director::getInstance().getRunningScene()))
        screen->showBusy();
    session().leaderBoardIndex = board;
    session().leaderBoardLeadingTab = kind == GameDetailLayer::kLeading;
    session().getTopPlayer(static_cast<std::int8_t>(board), kind);
}

}  // namespace

bool canShow(GameId game) {
    return toInt(game) < 0 || std::ranges::count(session().getScreenIcons(), game) > 0;
}

// The list of boards.

GameListLayer::GameListLayer() {
    addTitle(*this, "Bảng xếp hạng");
    initTableCell();
    list_ = addList(*this);
    list_->setCells(cells_, rowSize());
    list_->setCellTouchedCallback([this](int index) { tableCellTouched(index); });
}

void GameListLayer::initTableCell() {
    const auto [width, height] = rowSize();
    const float icon = iconSize();
    for (int item = 0; item < session().getLeaderBoardItemCount(); ++item) {
        if (!canShow(session().getLeaderBoardItemAtIndex(item))) continue;
        auto cell = Node::create();
        cell->setContentSize(rowSize());
        cell->setTag(session().getLeaderBoardItemRealIndex(item));
        ui::picture(*cell, session().getLeaderBoardItemIconAtIndex(item))
            .fitWidth(icon)
            .at(0.8f * icon, height / 2);
        ui::label(*cell, session().getLeaderBoardItemLabelAtIndex(item), 0.3f * height)
            .anchor(0, 0)
            .at(1.5f * icon, 0.3f * height);
        ui::picture(*cell, "champion_badge.png").fitWidth(0.8f * icon).at(width * 9 / 12, height / 2);
        ui::label(*cell, {}, 0.3f * height)
            .color(colors::kYellow)
            .anchor(0, 0.5f)
            .at(width * 9 / 12 + 0.6f * icon, height / 2)
            .tag(kChampionTag);
        lobby::addSeparator(*cell, width);
        cells_.push_back(std::move(cell));
    }
}

void GameListLayer::onChampionListReturn(const std::vector<std::string>& names) {
    const int count = std::min(session().getLeaderBoardItemCount(), static_cast<int>(names.size()));
    std::size_t next = 0;
    for (int item = 0; item < count && next < cells_.size(); ++item) {
        if (!canShow(session().getLeaderBoardItemAtIndex(item))) continue;
        if (auto* champion = cells_[next++]->getChildByTag<Label>(kChampionTag))
            champion->setString(formatPlayerName(names[static_cast<std::size_t>(item)]));
    }
}

void GameListLayer::tableCellTouched(int index) {
    if (index < 0 || index >= std::ssize(cells_)) return;
    const int board = cells_[static_cast<std::size_t>(index)]->getTag();
    if (board != kRichestBoard) return askForRanking(board, GameDetailLayer::kLeading);
    if (auto* screen = dynamic_cast<BaseScene*>(Director::getInstance().getRunningScene()))
        screen->showBusy();
    session().leaderBoardIndex = board;
    session().getTopRichestPlayer();
}

// One board's ranking.

GameDetailLayer::GameDetailLayer(std::vector<LeaderBoardPlayerInfo> players) : players_(std::move(players)) {
    const int board = session().leaderBoardIndex;
    const int titled = board >= 0 && board < std::ssize(kLeaderBoards) ? board : 0;
    auto title = addTitle(*this, kLeaderBoards[static_cast<std::size_t>(titled)].label);
    if (board > 0) {
        const float y = title->getPositionY();
        const bool leading = session().leaderBoardLeadingTab;
        const auto addTab = [&](const char* caption, Kind kind, float side) {
            auto tab = add(CommonButton::create(caption, [this, kind] { askFor(kind); }));
            tab.fitHeight(ui::height(0.08125f));
            const float width = tab->getScaledSize().width;
            tab.at(side < 0 ? 0.75f * width : ui::width() - 0.75f * width, y);
            tab->setEnabled(leading != (kind == kLeading));
        };
        addTab("Dẫn đầu", kLeading, -1);
        addTab("Đang lên", kRising, 1);
    }
    list_ = addList(*this);
    initTableCell();
    list_->setCellTouchedCallback([this](int index) {
        if (index < 0 || index >= std::ssize(players_)) return;
        const LeaderBoardPlayerInfo& player = players_[static_cast<std::size_t>(index)];
        // A friend's menu has no friend action; a stranger's offers to befriend.
        addChild(PlayerMenuDialog::create(player.getName(), -static_cast<int>(player.isFriend)),
                 zorder::kDialog);
    });
}

void GameDetailLayer::askFor(Kind kind) {
    askForRanking(session().leaderBoardIndex, kind);
}

void GameDetailLayer::initTableCell() {
    std::vector<Ref<Node>> rows;
    for (int i = 0; i < std::min(kShownRows, static_cast<int>(players_.size())); ++i)
        rows.push_back(makeRow(players_[static_cast<std::size_t>(i)], i + 1));
    list_->setCells(std::move(rows), rowSize());
}

Ref<Node> GameDetailLayer::makeRow(const LeaderBoardPlayerInfo& player, int rank) const {
    static constexpr const char* kCups[] = {"champion_badge.png", "second_champion_badge.png",
                                            "third_champion_badge.png"};
    const int board = session().leaderBoardIndex;
    const float h = headerHeight();
    const auto [width, height] = rowSize();
    auto row = Node::create();
    row->setContentSize(rowSize());
    row->setTag(rank - 1);
    if (rank <= 3)
        ui::picture(*row, kCups[rank - 1]).fitHeight(0.8f * h).at(0.75f * h, height / 2);
    else
        ui::label(*row, "#" + std::to_string(rank), 0.4f * h, Face::Bold)
            .color(kOrange)
            .at(0.75f * h, height / 2);
    ui::picture(*row, avatarPicture(player.avatarItem)).fitHeight(0.8f * h).at(1.75f * h, height / 2);
    const float font = ui::height(0.046f);
    ui::label(*row, player.getName(), font).anchor(0, 0.5f).at(2.25f * h + 0.1f * h, 0.7f * height);
    ui::label(*row, formatMoney(player.money), font)
        .color(colors::kYellow)
        .anchor(0, 0.5f)
        .at(2.35f * h, 0.3f * height);
    if (board > 0)
        ui::label(*row, scoreWord(board) + std::to_string(player.getPoint()) + " ván", font)
            .anchor(1, 0.5f)
            .at(ui::width(0.97f), 0.3f * height);
    if (board > 1)
        ui::label(*row, "Level " + std::to_string(player.getLevel()), font)
            .color({106, 222, 255})
            .anchor(1, 0.5f)
            .at(ui::width(0.97f), 0.7f * height);
    lobby::addSeparator(*row, width);
    return row;
}

// The screen.

LeaderBoardMain::LeaderBoardMain(std::int8_t board) : board_(board) {
    ui::backdrop(*this);
    session().leaderBoardArgument = board;
    initHeaderButton();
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
    ui::button(*this, "header_bg.png", {}, [this] { backCallback(); })
        .stretch(ui::width(0.125f), h)
        .at(ui::width(0.0625f), top - h / 2);
    ui::picture(*this, "btn_back.png").fitHeight(0.5f * h).at(0.75f * h, top - h / 2);
    const Player& me = session().getPlayer();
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
    session().leaderBoardIndex = board_;
    session().leaderBoardLeadingTab = true;
    session().getTopPlayer(board_, GameDetailLayer::kLeading);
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
    switchToGameDetailLayer(readList(in, readPlayer), 0, 0, myPosition + 1);
}

void LeaderBoardMain::switchToGameDetailLayer(std::vector<LeaderBoardPlayerInfo> players, int, int myScore,
                                              int myRank) {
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
    const bool ranked = myRank >= 1 && myRank <= kHighestRank;
    ui::label(*this, ranked ? "Hạng: " + formatNumber(myRank) : "Chưa xếp hạng", font)
        .color(kOrange)
        .anchor(1, 0.5f)
        .at(ui::width(0.96f), top - 0.3f * h)
        .tag(kRankTag);
}

void LeaderBoardMain::showList() {
    for (const int tag : {kLayerTag, kRankTag, kScoreTag}) removeChildByTag(tag);
    addChild(list_, 0, kLayerTag);
    showingList_ = true;
}

void LeaderBoardMain::backCallback() {
    if (board_ >= 0) {
        stopReceivingEvents();
        return SwitchScene::switchToPreviousScreen();
    }
    if (!showingList_ && list_) return showList();
    stopReceivingEvents();
    SwitchScene::switchBackToMainScreen(SwitchScene::kGamesPanel);
}

}  // namespace pelvaro
