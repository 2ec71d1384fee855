#pragma once

#include "table/seat/GameBitmapPlayer.h"

namespace pelvaro {

/// A seat of a four-seat table. The local one steps aside to make room for its cards.
class M4GameBitmapPlayer : public GameBitmapPlayer {
public:
    static constexpr int kSeatCount = 4;
    enum Position : ViewPosition { kBottom, kRight, kTop, kLeft };

    explicit M4GameBitmapPlayer(const GamePlayer& player);

    /// Where the seat stands while it shows no cards.
    Vec2 getPlayerPoint() const;
    void setTablePosition(ViewPosition position) override;
    void setNormalAndBitmapHandCardSuite(const BaseCardSuite& hand) override;
    void prepareANewGame() override;
    void repositionTablePosition0WhenGameInProgress();
    void repositionTablePosition0WhenGameNotInProgress();

protected:
    float sideOfPlaces() const override;
    // One of these runs once the seat stands in its place; a game lays out its rows there.
    virtual void setPosition0();
    virtual void setPosition1();
    virtual void setPosition2();
    virtual void setPosition3();
};

}  // namespace pelvaro
