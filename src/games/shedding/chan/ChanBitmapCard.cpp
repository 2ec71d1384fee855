/*
 * Shows one card from a sheet of tiles and keeps its size, tint and selection. A change of value
 * or face goes through drawCard, which picks the tile. The state setters go through setLook, which
 * remembers height and tint so that a later size factor can be applied to them. A tap ends in
 * select, which shifts the card and then tells the listener.
 */
#include "games/shedding/chan/ChanBitmapCard.h"

#include <cmath>
#include <numbers>

#include "games/shedding/chan/rules/ChanCardSuite.h"
#include "table/cards/BaseBitmapCard.h"

namespace pelvaro {
namespace {

constexpr int kBackTile = 25;
constexpr Color kSelectedTint{150, 255, 255};
constexpr Color kFocusTint{160, 160, 160};
constexpr Color kPickTint{255, 255, 160};
constexpr Color kDiscardTint{255, 160, 255};

bool isWide() {
    const Size window = windowSize();
    return window.width > 1.4f * window.height;
}

}  // namespace

ChanBitmapCard::ChanBitmapCard(int number, int suit) : card_(ChanCard::create(number, suit)) {
    initWithFile(kSheet, kSheetRows, kSheetColumns);
    drawCard();
    setNormalState();
    setTouchEnabled(true);
}

Ref<ChanBitmapCard> ChanBitmapCard::create(int number, int suit, Vec2 at) {
    auto card = make<ChanBitmapCard>(number, suit);
    card->setPosition(at);
    return card;
}

float ChanBitmapCard::getHeight() {
    return windowSize().height * (isWide() ? 0.29f : 0.2f);
}

float ChanBitmapCard::getFocusHeight() {
    return windowSize().height * (isWide() ? 0.33f : 0.22f);
}

int ChanBitmapCard::tileOf(ChanCard card, FaceState face) {
    if (face == FaceState::Down || !ChanCardSuite::isValid(card)) return kBackTile;
    if (card.number == ChanCard::kChiChi) return 0;
    // Number 2, suit 0 gives 6 + 0 - 5 = 1, the first tile after Chi Chi; number 9, suit 2 gives
    // 27 + 2 - 5 = 24, the last before the back.
    return card.number * 3 + card.suit - 5;
}

void ChanBitmapCard::setValue(int number, int suit) {
    card_ = ChanCard::create(number, suit);
    drawCard();
}

void ChanBitmapCard::setFaceState(FaceState state) {
    face_ = state;
    drawCard();
}

void ChanBitmapCard::drawCard() {
    const int tile = tileOf(card_, face_);
    setCurrentTiled(tile / kSheetColumns, tile % kSheetColumns);
}

void ChanBitmapCard::setSizeFactor(float factor) {
    sizeFactor_ = factor;
    setLook(lookHeight_, look_);
}

void ChanBitmapCard::setLook(float height, Color tint) {
    lookHeight_ = height;
    const float tileHeight = getContentSize().height;
    if (tileHeight > 0) setScale(sizeFactor_ * height / tileHeight);
    look_ = tint;
    // A selected card stays in the selected tint; the state's own tint is only remembered.
    setColor(selected_ ? kSelectedTint : tint);
}

void ChanBitmapCard::setNormalState() {
    setLook(getHeight(), colors::kWhite);
}

void ChanBitmapCard::setFocusState() {
    setLook(getFocusHeight(), kFocusTint);
}

void ChanBitmapCard::setPickCardState() {
    setLook(getFocusHeight(), kPickTint);
}

void ChanBitmapCard::setDiscardState() {
    setLook(getFocusHeight(), kDiscardTint);
}

void ChanBitmapCard::moveTo(float duration, Vec2 target, float rotation, Callback arrived) {
    stopAllActions();
    runAction(act::sequence({act::spawn({act::moveTo(duration, target), act::rotateTo(duration, rotation)}),
                             act::call([arrived = std::move(arrived)] {
                                 if (arrived) arrived();
                             })}));
}

void ChanBitmapCard::select(bool selected) {
    // A repeated call must not shift the card a second time.
    if (selected == selected_) return;
    changePosWhenSelect(selected);
    // Set before the listener runs, so that a nested call with the same value returns at once.
    selected_ = selected;
    if (listener_) listener_->selectCard(*this, selected);
}

// Slides the card along its own upright axis: with an offset of 40 at 30 degrees, 20 across and
// about 34.6 up. Deselecting takes the same step back, so the card lands where it began only if
// its rotation and offset are unchanged since.
void ChanBitmapCard::changePosWhenSelect(bool selected) {
    setColor(selected ? kSelectedTint : colors::kWhite);
    const float radians = getRotation() * std::numbers::pi_v<float> / 180;
    const float sign = selected ? 1.0f : -1.0f;
    setPosition(getPosition() +
                Vec2{sign * selectionOffset * std::sin(radians), sign * selectionOffset * std::cos(radians)});
}

bool ChanBitmapCard::onTouchBegan(const Touch& touch) {
    // A second touch is refused while the first is down, so one press toggles the card once.
    if (!touchable || pressed_ || !containsPoint(touch.location)) return false;
    pressed_ = true;
    return true;
}

void ChanBitmapCard::onTouchEnded(const Touch& /*touch*/) {
    pressed_ = false;
    // The lift counts wherever the finger is by then.
    if (selectable) select(!selected_);
}

}  // namespace pelvaro
