#pragma once

#include "table/cards/BaseBitmapCard.h"
#include "table/cards/ICardEventListener.h"

namespace pelvaro {

std::string getFormatPhomMarkFileName(int meld);

/// What a touch may do to a card. A row hands its own to every card that joins it.
struct CardHandling {
    bool allowTouch = false;
    bool touchToReverse = false;
    bool touchToMove = false;
    bool touchToSelect = false;
    /// How far a selected card stands out of its place.
    Vec2 selectedOffset;
};

/// A card that the player can tap and drag.
class TouchableBitmapCard : public BaseBitmapCard {
public:
    TouchableBitmapCard(CardTexture type, int number, int suit);
    static Ref<TouchableBitmapCard> createWithTextureType(CardTexture type, int number, int suit);

    void setCardEventListener(ICardEventListener* listener) { listener_ = listener; }
    const CardHandling& getHandling() const { return handling_; }
    /// Switching touch off forgets a press that is under way.
    void setHandling(const CardHandling& handling);

    bool isSelected() const { return selected_; }
    /// Shows the selection by fading the card.
    void selectCard(bool selected);
    /// Shows the selection by a frame.
    void selectCardStyle1(bool selected);
    /// Whether the current touch has dragged the card.
    bool isMoved() const { return moved_; }

    /// Replaces any mark that the card has.
    void addPhomMark(int meld);
    void removePhomMark();
    void addTakenMark() { setColor({200, 200, 200}); }
    void removeTakenMark() { setColor(colors::kWhite); }

    bool containsTouchLocation(const Touch& touch) const { return containsPoint(touch.location); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { forgetTouch(); }

private:
    void changeSelection(bool selected);
    void forgetTouch() { touching_ = moved_ = false; }

    CardHandling handling_;
    Weak<ICardEventListener> listener_;
    Ref<Sprite> phomMark_;
    bool selected_ = false;
    bool touching_ = false;
    bool moved_ = false;
};

}  // namespace pelvaro
