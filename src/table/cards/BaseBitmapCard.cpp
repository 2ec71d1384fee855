/*
 * Draws one playing card, turns it over and slides it about the table. A Whole card swaps one
 * picture for another, while a Composed card steps through the tiles of one sheet and shows or
 * hides overlays for the rank, the suit and the centre; drawCard picks between the two from the
 * card and its face state. A flip is a timer over tiles that changes the face state at its last
 * step, and cutting it short ends in the same place. Animated moves all go through startMove,
 * which replaces the move before and remembers the target.
 */
#include "table/cards/BaseBitmapCard.h"

#include <fmt/format.h>

#include "engine/Audio.h"

namespace pelvaro {
namespace {

constexpr const char* kBackPicture = "behind_card.png";
constexpr const char* kComposedSheet = "vedivizodu_bg_card.png";
constexpr std::string_view kFlipTimer = "flip";
constexpr int kFlipSheetTag = 4856;

constexpr int kNumbers = 13;
// The ace, the jack, the queen and the king show a centre of their own, as the whole cards do: its row.
constexpr int kCentreRows = 4;
// The ace gives 0, the jack 1, the queen 2 and the king 3. The -1 for other numbers tells
// drawComposed to show the large suit sign instead.
int centreRow(int number) {
    return number == Card::kAce ? 0 : number >= Card::kJack ? number - Card::kJack + 1 : -1;
}
// The tiles of a turning card, from its back to its blank face.
constexpr int kBackTile = 0;
constexpr int kFaceTile = 5;
constexpr int kFlipTiles = 6;

}  // namespace

std::string getFormatCardFileName(int number, int suit) {
    return fmt::format("card{}{}.png", number, suit);
}

BaseBitmapCard::BaseBitmapCard(CardTexture type, int number, int suit)
    : TiledSprite(type == CardTexture::Whole ? kBackPicture : kComposedSheet, 1,
                  type == CardTexture::Whole ? 1 : kFlipTiles),
      card_(Card::create(number, suit)),
      texture_(type) {
    // A Whole card never gets these overlays, so hideOverlays and drawComposed must run for
    // Composed cards alone.
    if (type == CardTexture::Composed) {
        // Under the rank, as on a whole card.
        centre_ =
            add(TiledSprite::createWithFile("card_centre.png", kCentreRows, Card::kSuitCount)).centered();
        const auto addNumbers = [this](const char* sheet) {
            return add(TiledSprite::createWithFile(sheet, 1, kNumbers)).scale(1.4f).atFraction(0.35f, 0.86f);
        };
        blackNumber_ = addNumbers("card_black_number.png");
        redNumber_ = addNumbers("card_red_number.png");
        suitMark_ = add(TiledSprite::createWithFile("card_type.png", 1, Card::kSuitCount))
                        .scale(1.3f)
                        .atFraction(0.48f, 0.32f);
    }
    drawCard();
    // Brings the art to the size that cardSize asks for: on a window 1000 high a Whole card is 200
    // high, so a picture of 125 is scaled by 1.6. A picture without height keeps its scale, as the
    // division would fail.
    if (const float height = getContentSize().height; height > 0) setScale(cardSize(type).height / height);
}

Ref<BaseBitmapCard> BaseBitmapCard::createWithTextureType(CardTexture type, int number, int suit) {
    return make<BaseBitmapCard>(type, number, suit);
}

void BaseBitmapCard::setValue(int number, int suit) {
    card_ = Card::create(number, suit);
    drawCard();
}

void BaseBitmapCard::setFaceState(FaceState state) {
    face_ = state;
    drawCard();
}

void BaseBitmapCard::reverseFace() {
    setFaceState(face_ == FaceState::Up ? FaceState::Down : FaceState::Up);
}

void BaseBitmapCard::drawCard() {
    if (texture_ == CardTexture::Composed) return drawComposed();
    setTexture(showsFace() ? getFormatCardFileName(card_.number, card_.suit) : kBackPicture);
}

void BaseBitmapCard::drawComposed() {
    // The card drawn before may have used other overlays: without this, a king changed to a five
    // would keep its centre.
    hideOverlays();
    setCurrentTiled(0, showsFace() ? kFaceTile : kBackTile);
    if (!showsFace()) return;

    // The centre carries the small sign under the rank, and takes the place of the large sign.
    if (const int row = centreRow(card_.number); row >= 0) {
        centre_->setCurrentTiled(row, card_.suit);
        centre_->setVisible(true);
    } else {
        suitMark_->setCurrentTiled(0, card_.suit);
        suitMark_->setVisible(true);
    }
    TiledSprite& numbers = card_.suit == 1 || card_.suit == 2 ? *redNumber_ : *blackNumber_;
    // The two gives 13 % 13 = 0 and the ten gives 21 % 13 = 8.
    numbers.setCurrentTiled(0, (card_.number + 11) % kNumbers);  // the sheet runs from the two to the ace
    numbers.setVisible(true);
}

void BaseBitmapCard::hideOverlays() {
    for (const auto& overlay : {centre_, blackNumber_, redNumber_, suitMark_}) overlay->setVisible(false);
}

// Face state stays as it was until the flip ends, so a second call during a flip starts the same
// turn again instead of turning back.
void BaseBitmapCard::animateReverseFace(float delay) {
    unschedule(kFlipTimer);
    const bool down = face_ == FaceState::Down;
    flipStep_ = down ? kBackTile : kFaceTile;
    flipDirection_ = down ? 1 : -1;

    const bool whole = texture_ == CardTexture::Whole;
    if (whole)
        coverWithFlipSheet();
    else
        hideOverlays();
    // Five steps lead from one end tile to the other, so after the delay a Whole card turns in
    // about 0.1 seconds and a Composed one in half of that.
    schedule(kFlipTimer, whole ? 0.02f : 0.01f, delay, [this] { stepFlip(); });
}

// A flip restarted midway finds its cover in place and the card's opacity already 0. Saving that 0
// would leave the card invisible after the turn.
void BaseBitmapCard::coverWithFlipSheet() {
    // The sheet hides the card by its opacity alone: a tint given before or during the turn is the card's own
    // and shows again when the turn ends.
    if (!getChildByTag(kFlipSheetTag)) uncoveredOpacity_ = getOpacity();
    removeChildByTag(kFlipSheetTag);
    add(TiledSprite::createWithFile("card_flip.png", 1, kFlipTiles))
        .fitHeight(1.1f * getContentSize().height)
        .centered()
        .tag(kFlipSheetTag)
        ->setCurrentTiled(0, flipStep_);
    setOpacity(0);
}

void BaseBitmapCard::stepFlip() {
    flipStep_ += flipDirection_;
    // A Composed card has no cover and turns by its own tiles.
    TiledSprite* cover = getChildByTag<TiledSprite>(kFlipSheetTag);
    (cover ? cover : this)->setCurrentTiled(0, flipStep_);
    if (flipStep_ != kBackTile && flipStep_ != kFaceTile) return;

    if (texture_ == CardTexture::Whole) playMoveCardSound();
    cancelReverseFace();
}

// Also the normal end of a flip, called by stepFlip. The timer test comes first because
// reverseFace would otherwise turn a card that is not flipping.
void BaseBitmapCard::cancelReverseFace() {
    if (!isScheduled(kFlipTimer)) return;
    unschedule(kFlipTimer);
    reverseFace();
    if (texture_ != CardTexture::Whole) return;

    removeChildByTag(kFlipSheetTag);
    setOpacity(uncoveredOpacity_);
}

void BaseBitmapCard::moveTo(float duration, Vec2 target) {
    if (target != lastTarget_) moveToWithoutCheckCurrentPosition(duration, target);
}

void BaseBitmapCard::moveTo(float duration, Vec2 target, Callback arrived) {
    playMoveCardSound();
    startMove(0, duration, target, std::move(arrived));
}

void BaseBitmapCard::moveToWithoutCheckCurrentPosition(float duration, Vec2 target) {
    moveTo(duration, target, {});
}

void BaseBitmapCard::moveToWithoutCheckCurrentPosition(float delay, float duration, Vec2 target) {
    startMove(delay, duration, target, playMoveCardSound);
}

// A move still running would carry the card off again, so it is stopped first. Recording the
// target makes a later checked moveTo to the same point do nothing.
void BaseBitmapCard::placeAt(Vec2 target) {
    cancelMove();
    lastTarget_ = target;
    setPosition(target);
}

void BaseBitmapCard::startMove(float delay, float duration, Vec2 target, Callback arrived) {
    cancelMove();
    lastTarget_ = target;
    shift_ = {};
    // Lands on the target plus the shifts made on the way: sent to (100, 50) and shifted by (0,
    // 20), the card ends at (100, 70). The position is set before the callback runs, which may
    // then rely on it.
    const auto land = [this, arrived = std::move(arrived)] {
        setPosition(lastTarget_ + shift_);
        if (arrived) arrived();
    };
    runAction(act::sequence({act::delay(delay), act::moveTo(duration, target), act::call(land)}));
}

void BaseBitmapCard::shiftBy(Vec2 offset) {
    shift_ = shift_ + offset;
    setPosition(getPosition() + offset);
}

void BaseBitmapCard::playMoveCardSound() {
    Audio& audio = Audio::getInstance();
    // Cards that move together would otherwise pile up their sounds; this cuts off other effects
    // too.
    audio.stopAllEffects();
    audio.playEffect("deal_card.wav");
}

}  // namespace pelvaro
