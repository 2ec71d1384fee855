#pragma once

#include <vector>

#include "core/session/PlayerInfo.h"
#include "engine/Layer.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class TableView;

/// Whether the lobby offers this game, so that its board is listed; the boards of no game always are.
bool canShow(GameId game);

/// The list of leaderboards with each one's champion.
class GameListLayer : public Layer {
public:
    static constexpr int kChampionTag = 99;

    GameListLayer();
    void onChampionListReturn(const std::vector<std::string>& names);

private:
    void initTableCell();
    void tableCellTouched(int index);

    std::vector<Ref<Node>> cells_;
    Ref<TableView> list_;
};

/// The top ten of one board, with the leading and rising rankings of a game's board.
class GameDetailLayer : public Layer {
public:
    enum Kind : std::int8_t { kRising = 1, kLeading = 2 };

    explicit GameDetailLayer(std::vector<LeaderBoardPlayerInfo> players);

private:
    void initTableCell();
    Ref<Node> makeRow(const LeaderBoardPlayerInfo& player, int rank) const;
    void askFor(Kind kind);

    std::vector<LeaderBoardPlayerInfo> players_;
    Ref<TableView> list_;
};

/// The leaderboards. Opened with a negative board it shows their list first; with a board index it shows that
/// board alone.
class LeaderBoardMain : public EventScene {
public:
    static constexpr int kLayerTag = 998;
    static constexpr int kRankTag = 444;
    static constexpr int kScoreTag = 333;

    explicit LeaderBoardMain(std::int8_t board);
    static Ref<Scene> scene(std::int8_t board) { return make<LeaderBoardMain>(board); }

    std::string screenName() const override { return "LeaderBoardMainScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;
    virtual void switchToGameDetailLayer(std::vector<LeaderBoardPlayerInfo> players, int ignored, int myScore,
                                         int myRank);

protected:
    void onEnterTransitionDidFinish() override;

private:
    void initHeaderButton();
    void processGetTopPlayerReturn(BufferReader& in);
    void processGetTopRichestPlayerReturn(BufferReader& in);
    void showList();

    std::int8_t board_;
    Ref<GameListLayer> list_;
    bool showingList_ = true;
};

}  // namespace pelvaro
