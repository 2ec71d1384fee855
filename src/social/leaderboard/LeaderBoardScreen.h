#pragma once

#include <vector>

#include "core/session/PlayerInfo.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class GameListLayer;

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
