#pragma once

#include "games/board/rules/CoBoardGeometry.h"
#include "games/board/rules/CoPosition.h"
#include "ui/widgets/TiledSprite.h"

namespace pelvaro {

/// The picture of one of the 32 pieces, and its entry in the table's piece list.
class CotuongBimapPiece : public TiledSprite {
public:
    /// The tile column of each kind on the piece sheet.
    static constexpr int TYPE_BITMAP[kPieceKindCount] = {4, 3, 2, 0, 6, 1, 5};
    /// On the sheet's first row.
    static constexpr int kBackTile = 7;

    CotuongBimapPiece(int index, const CoBoardGeometry& geometry);
    static Ref<CotuongBimapPiece> createWithListIndex(int index, const CoBoardGeometry& geometry) {
        return make<CotuongBimapPiece>(index, geometry);
    }

    /// Back on its opening square, neither taken nor turned over.
    void initByListIndex(int index);

    std::int8_t getKind() const { return state_.kind; }
    /// The local side: 0 for the local player's pieces.
    int getSide() const { return index_ / kSidePieceCount; }
    int getColumn() const { return state_.column; }
    int getRow() const { return state_.row; }
    bool isTaken() const { return state_.taken; }
    void setTaken(bool taken) { state_.taken = taken; }
    bool isFaceDown() const { return state_.faceDown; }
    void setFaceDown(bool faceDown) { state_.faceDown = faceDown; }
    /// Shows the other colour, so that the first mover's pieces have the first colour on either seat.
    void setColorSwap(bool swap) { colorSwap_ = swap; }
    const CoPieceState& getState() const { return state_; }

    /// The picture for the kind and colour, or the back.
    void setPic();
    /// A valid kind, the piece's own side: the caller checks the server's bytes.
    void setValue(std::int8_t kind);
    void faceUp();
    /// Off the board when taken, else on its square, at once.
    void reposition();
    void setSquare(int column, int row);
    /// Goes to the square in 0.3 s.
    void moveTo(int column, int row);
    void moveToPosition(Vec2 point);
    void cancelMove() { stopAllActions(); }
    void showTakeableSprite(bool shown);
    /// Drawn that much smaller than on the board, until the next game.
    void setSizeFactor(float factor);

private:
    int index_;
    CoBoardGeometry geometry_;
    CoPieceState state_;
    bool colorSwap_ = false;
    float boardScale_ = 1;
    Ref<Sprite> takeable_;
};

}  // namespace pelvaro
