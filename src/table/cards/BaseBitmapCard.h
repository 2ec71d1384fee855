#pragma once

#include "core/session/model/Card.h"
#include "table/cards/CardStyle.h"
#include "ui/widgets/TiledSprite.h"

namespace pelvaro {

std::string getFormatCardFileName(int number, int suit);

/// The picture of one playing card, which can be turned over and moved about the table. A number or suit
/// that no card has shows the back.
class BaseBitmapCard : public TiledSprite {
public:
    BaseBitmapCard(CardTexture type, int number, int suit);
    static Ref<BaseBitmapCard> createWithTextureType(CardTexture type, int number, int suit);

    Card getCard() const { return card_; }
    int getNumber() const { return card_.number; }
    int getSuit() const { return card_.suit; }
    bool equal(int number, int suit) const { return card_.equal(number, suit); }
    void setValue(int number, int suit);
    FaceState getFaceState() const { return face_; }
    void setFaceState(FaceState state);
    /// Face up, and a card of the deck.
    bool showsFace() const { return face_ == FaceState::Up && card_.isValid(); }
    CardTexture getTextureType() const { return texture_; }
    void reverseFace();
    void drawCard();

    void animateReverseFace(float delay = 0);
    /// Skips to the end of a running flip.
    void cancelReverseFace();

    // Every move replaces the one before it, and leaving the screen ends it. The callback of a move that is
    // cut short is dropped without being run.

    /// Does nothing when `target` is where the card was last sent, so it may be asked at every frame.
    void moveTo(float duration, Vec2 target);
    void moveTo(float duration, Vec2 target, Callback arrived);
    void moveToWithoutCheckCurrentPosition(float duration, Vec2 target);
    /// The card sounds when it arrives, not when it starts.
    void moveToWithoutCheckCurrentPosition(float delay, float duration, Vec2 target);
    /// Puts the card there at once.
    void placeAt(Vec2 target);
    /// Stops every action of the card.
    void cancelMove() { stopAllActions(); }
    static void playMoveCardSound();

    /// The Phỏm meld that the card is shown in; 0 is none.
    int meldId = 0;

protected:
    /// Moves the card at once, and by as much the end of a move that is under way.
    void shiftBy(Vec2 offset);
    void onExit() override { cancelMove(); }

private:
    void drawComposed();
    void hideOverlays();
    void coverWithFlipSheet();
    void stepFlip();
    void startMove(float delay, float duration, Vec2 target, Callback arrived);

    Card card_;
    FaceState face_ = FaceState::Up;
    CardTexture texture_;
    Vec2 lastTarget_;
    Vec2 shift_;
    Ref<TiledSprite> centre_;
    Ref<TiledSprite> blackNumber_;
    Ref<TiledSprite> redNumber_;
    Ref<TiledSprite> suitMark_;
    int flipStep_ = 0;
    int flipDirection_ = 1;
    int uncoveredOpacity_ = 255;
};

}  // namespace pelvaro
