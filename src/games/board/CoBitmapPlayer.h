#pragma once

#include "table/seat/GameBitmapPlayer.h"

namespace pelvaro {

class TiledSprite;

/// A seat at a board-game table: one of the two players, or somebody who only watches and is not drawn. It
/// shows the player's clock for the whole game and the king of the colour he plays.
class CoBitmapPlayer : public GameBitmapPlayer {
public:
    enum Position : ViewPosition { kLeft = 0, kRight = 1, kObserver = kObserverPosition };

    explicit CoBitmapPlayer(const GamePlayer& player);

    static float getPlayerPositionX(ViewPosition position);
    static float getPlayerPositionY(ViewPosition position);
    void setTablePosition(ViewPosition position) override;
    bool isObserver() const { return getTablePosition() < 0; }

    /// Shown as minutes and seconds; never below 0.
    void setRemainTime(int seconds);
    int getRemainTime() const { return remainTime_; }
    /// The local side this player moves in the current game: 0 for the pieces at the bottom.
    int getChessColor() const { return chessColor_; }
    void setChessColor(int color) { chessColor_ = color; }
    /// The king icon shows the king of that colour row of the piece sheet.
    void setKingColor(int color);
    void invisibleKing();
    void runTotalTimeClock();
    void cancelTotalTimeClock();
    void prepareANewGame() override;

protected:
    /// Toward the middle, under the clock and the king.
    float sideOfPlaces() const override { return getTablePosition() == kRight ? -1 : 1; }
    Rect placesColumn() const override;
    virtual void setPosition0() { layOut(1.25f); }
    virtual void setPosition1() { layOut(-0.25f); }
    virtual void setPositionObserver() { layOut(1.4f); }

private:
    /// The clock and the king stand `widths` seat widths along from the seat's left edge.
    void layOut(float widths);

    int chessColor_ = 0;
    int remainTime_ = 0;
    Ref<Label> clock_;
    Ref<TiledSprite> king_;
};

class CotuongBitmapPlayer : public CoBitmapPlayer {
public:
    using CoBitmapPlayer::CoBitmapPlayer;
};

class CoupBitmapPlayer : public CoBitmapPlayer {
public:
    using CoBitmapPlayer::CoBitmapPlayer;
};

/// "MM:SS", as the seat clock shows it.
std::string formatChessClock(int seconds);

}  // namespace pelvaro
