#pragma once

#include "core/session/model/ChanCard.h"
#include "table/cards/CardStyle.h"
#include "ui/widgets/TiledSprite.h"

namespace pelvaro {

class ChanBitmapCard;

/// Hears a Chắn card being selected.
class IChanCardEventListener : public virtual Tracked {
public:
    virtual void selectCard(ChanBitmapCard& /*card*/, bool /*selected*/) {}
};

/// A long, narrow Chắn card, cut from one sheet. A card that is no card of the deck shows its back.
class ChanBitmapCard : public TiledSprite {
public:
    static constexpr const char* kSheet = "chan_card_deck.png";
    static constexpr int kSheetRows = 2;
    static constexpr int kSheetColumns = 13;

    ChanBitmapCard(int number, int suit);
    static Ref<ChanBitmapCard> create(int number, int suit, Vec2 at);

    /// On screen, from the window's shape.
    static float getHeight();
    static float getWidth() { return 0.25f * getHeight(); }
    static float getFocusHeight();
    /// The tile that a card shows: 0 Chi Chi, 1 to 24 the numbers, 25 the back.
    static int tileOf(ChanCard card, FaceState face);
    /// Where the face shows the card's number and suit, in fractions of the card from its top left corner:
    /// the two signs at its top, which a column of cards leaves in sight.
    static Rect indexBox() { return {0.25f, 0.03f, 0.5f, 0.25f}; }

    ChanCard getCard() const { return card_; }
    int getNumber() const { return card_.number; }
    int getSuit() const { return card_.suit; }
    bool equal(int number, int suit) const { return card_.equal(number, suit); }
    int compareTo(int number, int suit) const { return card_.compareTo(number, suit); }
    void setValue(int number, int suit);
    FaceState getFaceState() const { return face_; }
    void setFaceState(FaceState state);

    void setNormalState();
    void setFocusState();
    void setPickCardState();
    void setDiscardState();

    /// Replaces any move under way; `arrived` is dropped when the move is cut short.
    void moveTo(float duration, Vec2 target, float rotation, Callback arrived = {});
    void select(bool selected);
    bool isSelected() const { return selected_; }

    /// The card drawn at `factor` of its size, in every state: the rows of the other seats are smaller.
    void setSizeFactor(float factor);

    void setListener(IChanCardEventListener* listener) { listener_ = listener; }
    float selectionOffset = 0;
    bool selectable = false;
    bool touchable = true;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { pressed_ = false; }

private:
    void drawCard();
    void setLook(float height, Color tint);
    void changePosWhenSelect(bool selected);

    ChanCard card_;
    FaceState face_ = FaceState::Up;
    Color look_ = colors::kWhite;
    float lookHeight_ = 0;
    float sizeFactor_ = 1;
    bool selected_ = false;
    bool pressed_ = false;
    Weak<IChanCardEventListener> listener_;
};

}  // namespace pelvaro
