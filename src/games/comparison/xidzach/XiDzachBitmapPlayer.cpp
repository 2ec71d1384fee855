/*
 * Keeps the row of cards drawn beside a seat in step with the hand known for that seat. The row
 * can be longer than the hand, because a card drawn unseen joins it as a back while the hand stays
 * as it was; a reveal later fills the hand and turns the backs over. The settled_ flag separates
 * the first reveal of a banker's cards from later ones, which turn only newly drawn cards. The
 * marker is moved on and off the screen and passes its taps to the session.
 */
#include "games/comparison/xidzach/XiDzachBitmapPlayer.h"

#include "core/session/SessionManager.h"
#include "table/cards/SingleLineBitmapCardSuite.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

constexpr int kXetSpriteZ = 951;
/// What a back stands for.
constexpr Card kBack = Card::create(1, 1);

}  // namespace

XiDzachBitmapPlayer::XiDzachBitmapPlayer(const GamePlayer& player)
    : M6GameBitmapPlayer(player), xetSprite_(TouchBitmapButton::create("active_icon.png", this)) {
    place(xetSprite_).fitHeight(ui::height(0.3f));
    unshowXetSprite();
}

void XiDzachBitmapPlayer::addToTable(Node& table) {
    M6GameBitmapPlayer::addToTable(table);
    table.addChild(xetSprite_, kXetSpriteZ);
}

// The marker is a child of the table and not of the seat, so it has to be taken off by itself.
void XiDzachBitmapPlayer::removeFromTable() {
    xetSprite_->removeFromParent();
    M6GameBitmapPlayer::removeFromTable();
}

void XiDzachBitmapPlayer::prepareANewGame() {
    M6GameBitmapPlayer::prepareANewGame();
    setHand({});
    settled_ = false;
    unshowXetSprite();
}

void XiDzachBitmapPlayer::layRow(int side) {
    rowSide_ = side;
    SingleLineBitmapCardSuite& row = getHandRow();
    const float step = getTablePosition() == kBottom ? wideCardStep() : narrowCardStep();
    // The centre lies half the row's width from its start: with 3 cards that is half a card plus
    // 0.5 * 2 = 1 step. The max keeps an empty row as wide as one card.
    const float fromSeat = rowStart(static_cast<float>(side)) + 0.5f * row.getCardWidth() +
                           0.5f * static_cast<float>(std::max(row.count() - 1, 0)) * step;
    const float width = row.getCardWidth() + static_cast<float>(std::max(row.count() - 1, 0)) * step;
    row.setCenter(rowCentre(static_cast<float>(side), fromSeat, width));
    row.setCardStep({step, 0});
}

void XiDzachBitmapPlayer::arrangeHandRow() {
    layRow(rowSide_);
    getHandRow().animateArrangeCard();
}

void XiDzachBitmapPlayer::takeHand(const XiDzachCardSuite& cards) {
    getHandRow().removeAllCardsFromScreen();
    setNormalAndBitmapHandCardSuite(cards);
    getHandRow().setFaceState(FaceState::Up);
}

void XiDzachBitmapPlayer::createHandBitmapCardSuite(int count) {
    for (int i = 0; i < count; ++i) getHandRow().addCard(kBack.number, kBack.suit)->setPosition(ui::center());
    getHandRow().setFaceState(FaceState::Down);
}

void XiDzachBitmapPlayer::fillRowTo(int count) {
    const int missing = count - getHandRow().count();
    if (missing <= 0) return;
    for (int i = 0; i < missing; ++i) {
        const auto back = getHandRow().addCard(kBack.number, kBack.suit);
        back->setFaceState(FaceState::Down);
        back->setPosition(ui::center());
    }
    arrangeHandRow();
}

void XiDzachBitmapPlayer::pickCard(const Card* card) {
    if (!card) return fillRowTo(getHandRow().count() + 1);
    XiDzachCardSuite hand = getHandListCard();
    hand.addCardInOrder(*card);
    setHand(hand);
    const auto view =
        TouchableBitmapCard::createWithTextureType(CardTexture::Composed, card->number, card->suit);
    view->setPosition(ui::center());
    // The row takes the card at the index it got in the hand, so that both keep the same order.
    getHandRow().addCard(hand.indexOf(*card), view);
}

void XiDzachBitmapPlayer::showBaiXet(const XiDzachCardSuite& cards) {
    settled_ = true;
    setHand(cards);
    // Gives each shown card a view before get(i) asks for it; a row that is long enough stays as
    // it is.
    fillRowTo(cards.count());
    for (int i = 0; i < cards.count(); ++i) {
        const auto view = getHandRow().get(i);
        view->setValue(cards.get(i).number, cards.get(i).suit);
        view->setFaceState(FaceState::Up);
    }
    showCardType();
}

void XiDzachBitmapPlayer::showBaiChuBan(const XiDzachCardSuite& cards) {
    if (!settled_) {
        isMe() ? showCardType() : showBaiXet(cards);
        settled_ = true;
        return;
    }
    // After the first reveal only a longer hand changes anything. With 3 cards known and 4 shown,
    // one card is left in drawn and turns over at index 3.
    if (cards.count() <= getHand().count()) return;
    if (!isMe()) {
        XiDzachCardSuite hand = getHandListCard();
        XiDzachCardSuite drawn = cards;
        for (const Card& known : hand) drawn.remove(known);
        fillRowTo(cards.count());
        for (const Card& card : drawn) {
            const int index = hand.count();
            // Appended and not sorted in, so that the next count() is the row index of the next
            // back.
            hand.add(card);
            const auto view = getHandRow().get(index);
            view->setValue(card.number, card.suit);
            view->animateReverseFace();
        }
        setHand(hand);
    }
    showCardType();
}

// On the seat's tab alone: floated up beside it as well, it would read twice, and hold back the money of the
// reveal that follows.
void XiDzachBitmapPlayer::showCardType() {
    setFrameText(XiDzachCardSuite::typeText(getType()));
}

void XiDzachBitmapPlayer::showXetSprite() {
    xetSprite_->setPosition(getPosition());
    xetSprite_->setVisible(true);
}

void XiDzachBitmapPlayer::unshowXetSprite() {
    const float w = ui::width();
    // Hidden by its position alone; setVisible is not touched here.
    xetSprite_->setPosition({-w, -w});
}

void XiDzachBitmapPlayer::touchEnded(Sprite& /*button*/) {
    SessionManager::getInstance().xetBai(static_cast<std::int8_t>(getSeat()));
}

}  // namespace pelvaro
