/*
 * Draws one seat's thirteen cards with the pictures around them: progress badges, the foul badge,
 * row results and instant wins. While the player arranges, each change of order leads to
 * animateArrangeCard, which moves the cards and, with the labels shown, has evaluate name the rows
 * and mark fouls or an instant win. At the finish the rows are turned, framed and given their
 * result pictures one by one. Row results and instant wins share one picture and one backing, so
 * each display sets the textures it needs, and a negative row or kind clears it.
 */
#include "games/comparison/maubinh/NewMaubinhBitmapCardSuite.h"

#include <algorithm>

#include "engine/Random.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

using Chi = ChiMauBinhCardSuite;

/// The row names read over the dark board in a light jade, the strong ones in orange.
constexpr Color kGreen{176, 242, 104};
constexpr Color kOrange{255, 160, 40};
constexpr Color kCombination{180, 180, 180};
constexpr Color kOutsideRow{160, 160, 160};
constexpr float kDealStepSeconds = 0.1f;
constexpr float kFlipStepSeconds = 0.08f;
constexpr float kAutoWinShrinkSeconds = 0.5f;
// Larger than any index in a hand, so a revealed row lies above the rest: its lowest card gets at
// least zIndex + 30, while the others reach at most zIndex + 12.
constexpr int kRevealedRowZ = 30;
/// In window heights: the row names.
constexpr float kLabelHeight = 0.04f;
/// The share of the front row's empty places that the foul badge fills, and the least height, in card
/// heights, at which it reads there.
constexpr float kBadgeFill = 0.9f;
constexpr float kLeastBadge = 0.25f;

Ref<Sprite> hiddenPicture(const std::string& file) {
    Ref<Sprite> picture = Sprite::create(file);
    picture->setVisible(false);
    return picture;
}

Ref<Sprite> hiddenFrame(const std::string& file) {
    Ref<Sprite> frame = Scale9Sprite::create(file);
    frame->setVisible(false);
    return frame;
}

// Three types have their own picture on a certain row and are tested first. The rest use the type
// as an index, so the array must follow the order of the type values; a type outside 0 to 8 gets
// the first picture.
const char* rowPicture(int row, int type) {
    if (row == 0 && type == Chi::SamCo) return "special_samchicuoi.png";
    if (row == 1 && type == Chi::CuLu) return "special_culuchigiua.png";
    if (row == 1 && type == Chi::TuQuy) return "special_tuquychigiua.png";
    constexpr std::array<const char*, 9> kPictures = {"mauthau.png",
                                                      "doi.png",
                                                      "thu.png",
                                                      "samco.png",
                                                      "sanh.png",
                                                      "thung.png",
                                                      "culu.png",
                                                      "special_tuquychidau.png",
                                                      "special_thungphasanh.png"};
    return type >= 0 && type < 9 ? kPictures[static_cast<std::size_t>(type)] : kPictures[0];
}

// Must name the same cases as the special pictures in rowPicture, because showChiResultImage puts
// a backing behind them.
bool isReplaced(int row, int type) {
    return (row == 0 && type == Chi::SamCo) || (row == 1 && (type == Chi::CuLu || type == Chi::TuQuy));
}

}  // namespace

NewMaubinhBitmapCardSuite::NewMaubinhBitmapCardSuite()
    : MaubinhCardRows(ui::height(kLabelHeight), kGreen),
      done_(hiddenPicture("xepxong.png")),
      arranging_(hiddenPicture("dangxep.png")),
      binhlung_(hiddenPicture("binhlung.png")),
      result_(hiddenPicture("mauthau.png")),
      resultBackground_(hiddenFrame("special_bg.png")),
      rowFrame_(hiddenFrame("borderChiMaubinh.png")),
      handFrame_(hiddenFrame("border_gold_large.png")) {
    for (int row = 0; row < kRowCount; ++row) getLabel(row).setZOrder(101);
    for (Sprite* badge : {done_.get(), arranging_.get()})
        place(refOf(badge)).fitHeight(ui::height(0.045f)).z(100);
    binhlung_->setZOrder(101);
    result_->setZOrder(105);
    // The backing stays below the result picture at 105, and also below the frames.
    resultBackground_->setZOrder(99);
    rowFrame_->setZOrder(100);
    handFrame_->setZOrder(100);
}

void NewMaubinhBitmapCardSuite::addToParent(Node& node) {
    MaubinhCardRows::addToParent(node);
    for (Sprite* picture : {done_.get(), arranging_.get(), binhlung_.get(), result_.get(),
                            resultBackground_.get(), rowFrame_.get(), handFrame_.get()})
        if (picture->getParent() != &node) node.addChild(refOf(picture));
}

void NewMaubinhBitmapCardSuite::removeFromParent() {
    MaubinhCardRows::removeFromParent();
    for (Sprite* picture : {done_.get(), arranging_.get(), binhlung_.get(), result_.get(),
                            resultBackground_.get(), rowFrame_.get(), handFrame_.get()})
        picture->removeFromParent();
}

void NewMaubinhBitmapCardSuite::initFacedownCard() {
    // Every view holds the same ace, so getHand tells nothing about the seat's real cards while
    // these are in place.
    initCard(BaseCardSuite(std::vector<Card>(MaubinhCardSuite::kHandSize, Card::create(Card::kAce, 1))),
             FaceState::Down);
}

void NewMaubinhBitmapCardSuite::setCardSize(float height) {
    // Turns a height into a share of the usual one: 90 against a usual 120 gives 0.75, and
    // cardHeight() is then 90 again. The cards are not moved, so the steps between them must be
    // set to match.
    setCardScale(height / getCardHeight());
}

Vec2 NewMaubinhBitmapCardSuite::cardPoint(int index) const {
    const int row = rowOf(index);
    const auto place =
        static_cast<float>(index - MaubinhCardSuite::kRowBounds[static_cast<std::size_t>(row)]);
    // Place 2 lies on the row's centre, the middle of five cards. The three front cards take the
    // places -2, -1 and 0 from it, which lines them up on the left and leaves two places free on
    // the right.
    return rowCentre(row) + cardStep * (place - 2);
}

void NewMaubinhBitmapCardSuite::placeBadges() {
    const Vec2 badge{centerX, centerY - 1.5f * rowStep.y};
    done_->setPosition(badge);
    arranging_->setPosition(badge);
}

// Where the front row leaves two places empty, right of its three cards, the foul badge stands there, over
// no card; where they are too narrow for it to read, it stands on the rows' lower part.
void NewMaubinhBitmapCardSuite::placeBinhlung() {
    // The two free places of the front row.
    const float room = 2 * cardStep.x;
    const Vec2 front = rowCentre(0);
    place(binhlung_).scale(1).fitInside(kBadgeFill * room, kBadgeFill * rowStep.y);
    if (binhlung_->getScaledSize().height >= kLeastBadge * cardHeight())
        return binhlung_->setPosition(
            {front.x + 0.5f * cardWidth() + room / 2, front.y + 0.5f * (cardHeight() - rowStep.y)});
    place(binhlung_).fitHeight(0.4f * cardHeight()).at(centerX, centerY - rowStep.y - 0.2f * cardHeight());
}

void NewMaubinhBitmapCardSuite::animateDealCard() {
    for (int i = 0; i < count(); ++i) {
        get(i)->setZOrder(zIndex + i);
        get(i)->moveToWithoutCheckCurrentPosition(kDealStepSeconds * static_cast<float>(i), kArrangeSeconds,
                                                  cardPoint(i));
    }
    // Empties the names of the last hand, which stay blank until evaluate writes new ones.
    for (int row = 0; row < kRowCount; ++row) getLabel(row).setString("");
    placeBadges();
}

void NewMaubinhBitmapCardSuite::animateArrangeCard() {
    // A selection ends with every new arrangement, so the next tap starts a fresh choice.
    if (selected_) selected_->selectCardStyle1(false);
    for (int i = 0; i < count(); ++i) {
        get(i)->setZOrder(zIndex + i);
        get(i)->moveToWithoutCheckCurrentPosition(kArrangeSeconds, cardPoint(i));
    }
    // The labels end 3.06 steps left of the centre, clear of the first card at 2 steps, and sit
    // near the upper edge of their row, where the next row does not cover it.
    for (int row = 0; row < kRowCount; ++row)
        place(refOf(&getLabel(row)))
            .anchor(1, 0.5f)
            .at(centerX - 3.06f * cardStep.x, rowCentre(row).y + 0.37f * cardHeight());
    placeBadges();
    placeBinhlung();
    // Only a full hand can be split into its three rows. Otherwise nothing can be judged, and a
    // foul badge from before must go.
    if (count() == MaubinhCardSuite::kHandSize && isTextShown()) return evaluate();
    showBinhlungImage(false);
}

void NewMaubinhBitmapCardSuite::evaluate() {
    const MaubinhCardSuite hand = getHand();
    std::array<Chi, kRowCount> rows;
    for (int row = 0; row < kRowCount; ++row) rows[static_cast<std::size_t>(row)] = hand.getChi(row);

    const auto label = [this](int row, const std::string& text, bool strong) {
        getLabel(row).setString(text);
        getLabel(row).setColor(strong ? kOrange : kGreen);
    };
    const int front = rows[0].getListType();
    const int middle = rows[1].getListType();
    const int back = rows[2].getListType();
    label(0, front == Chi::SamCo ? "Sám chi cuối" : Chi::typeName(front), front == Chi::SamCo);
    label(1, middle == Chi::CuLu ? "Cù lũ chi 2" : Chi::typeName(middle), middle >= Chi::CuLu);
    label(2, Chi::typeName(back), back >= Chi::TuQuy);

    // Asked before the foul check: an instant winner is never shown as fouled, and its rows are
    // not marked one by one.
    const int kind = hand.getAutoWin();
    if (kind > 0) {
        setCardGray(static_cast<std::int8_t>(-76));
        animateShowAutoWin(kind);
        return showBinhlungImage(false);
    }
    result_->setVisible(false);
    resultBackground_->setVisible(false);
    // Restores full white after an earlier instant win or marking; updateGrayCard only darkens and
    // would otherwise leave old marks behind.
    setCardGray(-1);
    const bool fouled = hand.isBinhlung();
    showBinhlungImage(fouled);
    // A fouled hand keeps its cards white and shows the badge instead of its combinations.
    if (fouled) return;
    for (const Chi& row : rows) updateGrayCard(row.getBiggestCards());
}

void NewMaubinhBitmapCardSuite::setCardGray(std::int8_t gray) {
    // The signed value is read as an unsigned byte: -1 becomes 255, plain white, and -76 becomes
    // 180, a mid grey.
    const auto level = static_cast<std::uint8_t>(gray);
    for (const CardRef& card : *this) card->setColor({level, level, level});
}

void NewMaubinhBitmapCardSuite::updateGrayCard(const BaseCardSuite& cards) {
    for (const CardRef& card : *this)
        if (cards.contains(card->getCard())) card->setColor(kCombination);
}

void NewMaubinhBitmapCardSuite::animateFlipCards(int row) {
    const int first = MaubinhCardSuite::kRowBounds[static_cast<std::size_t>(row)];
    // The bound by count() keeps a short hand from being read past its end. Cards already face up
    // are left alone; the others start 0.08 seconds apart, the fifth after 0.32.
    const int end = std::min(MaubinhCardSuite::kRowBounds[static_cast<std::size_t>(row) + 1], count());
    for (int i = first; i < end; ++i)
        if (get(i)->getFaceState() == FaceState::Down)
            get(i)->animateReverseFace(kFlipStepSeconds * static_cast<float>(i - first));
}

void NewMaubinhBitmapCardSuite::moveRandomCard() {
    // Two different cards are needed; with none, the bounds and the remainder below would make no
    // sense.
    if (count() < 2) return;
    const int a = chance::between(0, count() - 1);
    int b = chance::between(0, count() - 1);
    // Equal picks move on to the next card and wrap round: 12 and 12 of thirteen become 12 and 0.
    if (a == b) b = (b + 1) % count();
    swapCards(a, b);
    animateArrangeCard();
}

void NewMaubinhBitmapCardSuite::arrangeCardsInOrder() {
    const MaubinhCardSuite hand = getHand();
    // A working copy of the references: a view is struck from it once placed, so equal cards each
    // take a view of their own. The suite itself keeps its order until the moves at the end.
    std::vector<CardRef> views(begin(), end());
    std::vector<CardRef> ordered;
    for (int row = 0; row < kRowCount; ++row) {
        for (const Card& card : hand.getChi(row).getArrangeCards()) {
            const auto view = std::ranges::find_if(
                views, [&](const CardRef& held) { return held && held->getCard() == card; });
            if (view == views.end()) continue;
            ordered.push_back(*view);
            view->reset();
        }
    }
    // Whatever the rows could not place keeps its turn at the end.
    for (CardRef& view : views)
        if (view) ordered.push_back(view);
    // Places are filled from the front, so each move takes a card from place i or later and leaves
    // the finished ones alone. The index is looked up anew because earlier moves shift the rest.
    // animateArrangeCard is not called here.
    for (int i = 0; i < std::ssize(ordered); ++i) moveCard(indexOf(*ordered[static_cast<std::size_t>(i)]), i);
}

void NewMaubinhBitmapCardSuite::selectCard(TouchableBitmapCard& card, bool selected) {
    // onTap reads this choice but never writes it, so it depends on being told here of each
    // selection. A deselection clears it whichever card it names.
    selected_ = selected ? &card : nullptr;
}

void NewMaubinhBitmapCardSuite::onTap(TouchableBitmapCard& card) {
    if (!isArrangingAllowed()) return;
    // The first tap chooses a card, a second on the same card drops the choice, and one on another
    // card swaps the two. The new arrangement then ends the selection.
    TouchableBitmapCard* chosen = selected_.get();
    if (!chosen) return card.selectCardStyle1(true);
    if (chosen == &card) return card.selectCardStyle1(false);
    animateSwapCard(*chosen, card);
}

void NewMaubinhBitmapCardSuite::animateSwapCard(TouchableBitmapCard& first, TouchableBitmapCard& second) {
    swapCards(indexOf(first), indexOf(second));
    animateArrangeCard();
}

void NewMaubinhBitmapCardSuite::showChiWhenFinishGame(int row) {
    for (int i = 0; i < count(); ++i) {
        // A negative row matches no card: all return to their usual z order and colour, and the
        // frame goes away.
        const bool inRow = row >= 0 && rowOf(i) == row;
        get(i)->setZOrder(zIndex + i + (inRow ? kRevealedRowZ : 0));
        get(i)->setColor(inRow || row < 0 ? colors::kWhite : kOutsideRow);
    }
    if (row < 0) return rowFrame_->setVisible(false);
    const int length = MaubinhCardSuite::rowLength(row);
    rowFrame_->setContentSize({rowWidth(length), 1.03f * cardHeight()});
    place(rowFrame_)
        .scale(1)
        .at(centerX - static_cast<float>(5 - length) * cardStep.x / 2,
            centerY + static_cast<float>(1 - row) * rowStep.y)
        .visible(true);
}

void NewMaubinhBitmapCardSuite::showChiResultImage(int row, int type) {
    if (row < 0) {
        result_->setVisible(false);
        resultBackground_->setVisible(false);
        return;
    }
    result_->setTexture(rowPicture(row, type));
    float x = centerX - (row == 0 ? cardStep.x : 0);
    const float y = centerY + static_cast<float>(1 - row) * rowStep.y - 0.3f * cardHeight();
    // The picture must be fitted before its size is read below, because the backing and the window
    // margin are taken from the scaled size.
    place(result_).fitHeight(0.3f * cardHeight()).at(x, y).visible(true);
    const bool special = isReplaced(row, type) || type > Chi::CuLu;
    const Size picture = result_->getScaledSize();
    const Size backing{picture.width + 0.3f * cardWidth(), picture.height + 0.42f * cardHeight()};
    // A long name on the front row of a side seat would reach past the window's edge.
    const float half = (special ? backing.width : picture.width) / 2 + ui::height(0.01f);
    // Clamping needs a lower bound no greater than the upper, so a picture too wide for the window
    // is left where it is. With a window 800 wide and a half width of 70, an x of 40 becomes 70.
    if (half < ui::width(0.5f)) x = std::clamp(x, half, ui::width() - half);
    result_->setPositionX(x);
    if (special) {
        resultBackground_->setTexture("special_bg.png");
        resultBackground_->setContentSize(backing);
        place(resultBackground_).scale(1).at(x, y);
    }
    resultBackground_->setVisible(special);
}

void NewMaubinhBitmapCardSuite::showAutoWinResultImage(int kind) {
    if (kind < 0) {
        result_->setVisible(false);
        resultBackground_->setVisible(false);
        handFrame_->setVisible(false);
        return;
    }
    animateShowAutoWin(kind);
    // Spans the whole hand from the front row's top to the back row's foot: cards 100 high in rows
    // 60 apart need 220.
    handFrame_->setContentSize({rowWidth(5), cardHeight() + 2 * rowStep.y});
    place(handFrame_).scale(1).at(centerX, centerY).visible(true);
}

void NewMaubinhBitmapCardSuite::animateShowAutoWin(int kind) {
    const std::string picture = MaubinhCardSuite::autoWinImage(kind);
    // With no picture for this kind, whatever was shown before stays unchanged.
    if (picture.empty()) return;
    const bool wasShown = result_->isVisible();
    result_->setTexture(picture);
    const Vec2 point{centerX, centerY - rowStep.y - 0.3f * cardHeight()};
    place(result_).fitHeight(0.3f * cardHeight()).at(point).visible(true);
    // The shrinking from twenty times the size plays only when the picture first appears. evaluate
    // comes here on every rearrangement of a winning hand, and would otherwise start it each time.
    // The fitted scale is read first, as it is where the action must end.
    if (!wasShown) {
        const float scale = result_->getScale();
        result_->setScale(20 * scale);
        result_->runAction(act::scaleTo(kAutoWinShrinkSeconds, scale));
    }
    // showChiResultImage gives the same backing another texture, so it is set on each call.
    resultBackground_->setTexture("win_ribbon.png");
    resultBackground_->setContentSize({rowWidth(5), 0.42f * cardHeight()});
    place(resultBackground_).scale(1).at(point).visible(true);
}

}  // namespace pelvaro
