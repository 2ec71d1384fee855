// The end of a Chắn hand: the win and its declaration, a draw game, a leaver, and the rules of the table.
#include "core/net/requests/MoveRequests.h"
#include "core/net/wire/WireCards.h"
#include "core/session/SeatPoints.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "games/shedding/chan/ChanBitmapTable.h"
#include "games/shedding/chan/ChanSettingDialog.h"
#include "table/widgets/StopWatch.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

// Shared by the stopwatch and the winner's own timer, so that the two run out together.
constexpr int kDeclareSeconds = 58;
// In window heights: a y beyond the window, where seats and labels wait while the declaration
// dialog has their place.
constexpr float kOutOfSight = 1.4f;
/// In card widths: the winning hand's margin at the window's edges, and the gap before the ù card.
constexpr float kWinMargin = 0.5f;
constexpr float kUGap = 1.3f;
/// In card widths: the closest that the cards of the winning hand stand, which leaves the signs at the top of
/// each in sight; a row that would close up further is of smaller cards, down to the smallest size.
constexpr float kWinClosestStep = 0.78f;
constexpr float kWinSmallestSize = 0.6f;

// The loop reaches just the cards already in the row, so size a row after its cards have been
// added.
void sizeCards(SingleChanBitmapCardSuite& row, float size) {
    row.cardScale = size;
    for (const auto& card : row) card->setSizeFactor(size);
}

std::vector<ChanCard> readCounted(BufferReader& in) {
    return readCountedCards<ChanCard>(in);
}

// Drops cards that do not belong to the deck and keeps the order of the rest. It runs on lists
// already read in full, so a dropped card does not shift the reading of what follows.
std::vector<ChanCard> deckOnly(std::vector<ChanCard> cards) {
    std::erase_if(cards, [](ChanCard card) { return !ChanCardSuite::isValid(card); });
    return cards;
}

}  // namespace

// The win.

void ChanBitmapTable::onCanU() {
    createUButton(ButtonSlot::kInnerLeft);
    createKhongUButton(ButtonSlot::kInnerRight);
    getControlBar().showBottomButton(1, 1);
}

void ChanBitmapTable::createUButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Báo Ù", [this] { uCallback(); });
}

void ChanBitmapTable::createKhongUButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Không Ù", [this] { khongUCallback(); });
}

// The hand does not end here: another player may still win over this claim. myWinClaimed_
// remembers the claim so that onU can tell a beaten claim from a plain win by someone else;
// onContinueGame clears it.
void ChanBitmapTable::uCallback() {
    send<ShowUPushReturnCommand>(true);
    setThongBaoText("Bạn báo Ù.\nHãy đợi xem có người nào ù đè không");
    myWinClaimed_ = true;
    getControlBar().invisibleAllButton();
}

// Declining the win may still leave a chíu to answer. With chiuWindow_ set, processChiu takes over
// instead of the usual change of buttons.
void ChanBitmapTable::khongUCallback() {
    send<ShowUPushReturnCommand>(false);
    if (chiuWindow_) return processChiu();
    changeButtonState();
}

// Reads the whole message before touching the table, so an unknown seat returns false with nothing
// changed.
bool ChanBitmapTable::onU(BufferReader& in) {
    const Seat seat = in.readByte();
    const std::vector<ChanCard> stock = readCounted(in);
    const std::vector<ChanCard> hand = readCounted(in);
    const std::vector<ChanCard> taken = readCounted(in);
    std::optional<ChanCard> winning;
    // The winning card is optional: a message that ends after the three lists leaves it unset, and
    // so does a card outside the deck.
    if (in.isReadable()) winning = readCard<ChanCard>(in);
    if (winning && !ChanCardSuite::isValid(*winning)) winning.reset();
    ChanBitmapPlayer* winner = getPlayer(seat);
    if (!winner) return false;

    getControlBar().invisibleAllButton();
    playSoundEffectWhenU();
    showDoiChiuSprite(false);
    getStopWatch().cancelWatch();
    cancelTimer();
    // The winner becomes the active player here, and startXuongCuocTimer further down relies on
    // that to start the right player's timer.
    updateActivePlayerPosition(seat);
    removeAllPlayersCardSuite();
    if (winner == getMe()) {
        setThongBaoText("Bạn đã ù.\n Hãy xướng cước");
        // The stopwatch is lifted one layer above the declaration dialog, which would otherwise
        // cover it. hideXuongCuocDialog and onXuongCuoc put it back in the middle at layer 0.
        place(refOf(&getStopWatch())).at(ui::point(0.14f, 0.93f)).z(XuongCuocDialog::kZ + 1);
        getStopWatch().startWatch(kDeclareSeconds);
    } else if (myWinClaimed_) {
        setThongBaoText("Bạn bị ù đè bởi " + winner->getName() + ".\n Chờ xướng cước");
    } else {
        setThongBaoText(winner->getName() + " đã ù.\n Chờ xướng cước");
    }
    showBtnXemNoc();
    showUChanCardSuite(*winner, deckOnly(stock), deckOnly(hand), deckOnly(taken), winning);
    getGameLogic().updateGameStatusAfterU();
    startXuongCuocTimer();
    changeButtonState();
    // The dialog comes last because it moves the player's own seat out of sight, and
    // showUChanCardSuite takes that seat's position as the point the winning cards start from.
    if (winner == getMe()) showXuongCuocDialog();
    return true;
}

void ChanBitmapTable::showUChanCardSuite(ChanBitmapPlayer& winner, const std::vector<ChanCard>& stock,
                                         const std::vector<ChanCard>& hand,
                                         const std::vector<ChanCard>& taken,
                                         std::optional<ChanCard> winning) {
    for (const ChanCard card : stock) stockRow_->addCard(card, {});
    stockRow_->showCards(false);
    stockRow_->animateArrangeCard();

    const Vec2 from = winner.getPosition();
    const ChanWinLayout layout = layOutWin(hand, taken, winning);
    for (const ChanCard card : layout.u) uRow_->addCard(card, from);
    for (const ChanCard card : layout.ca) caRow_->addCard(card, from);
    for (const ChanCard card : layout.chan) chanRow_->addCard(card, from);
    // Runs between adding the cards and animating them: it counts the cards in the rows and sets
    // the anchors and steps that the rows are then arranged by.
    layOutWinningHand(&winner == getMe());
    uRow_->animateArrangeCard();
    caRow_->animateArrangeCard();
    chanRow_->synchronizeAnimateArrangeCard();
}

// Gives the free stretch of x for a row of cards centred at height y, starting right of left.
// Seats whose plates overlap the row's height narrow it from their own side. With a margin of 30,
// a seat at x 100 with a plate 120 wide and places reaching 40 moves the start to 100 + 60 + 40 +
// 30 = 230.
std::pair<float, float> ChanBitmapTable::winningRowRoom(float y, float left) const {
    const float margin = kWinMargin * ChanBitmapCard::getWidth();
    // A row may touch the edge of a plate above or below it.
    const float half = 0.45f * ChanBitmapCard::getHeight();
    float from = left + margin;
    float to = ui::width() - margin;
    for (const ChanBitmapPlayer* player : getGameLogic().getPlayers()) {
        const Vec2 seat = player->getPosition();
        // Compares the distance between the centres with the sum of the half heights; a seat that
        // far above or below takes no room from the row.
        if (std::abs(seat.y - y) >= half + player->getHeight() / 2) continue;
        // And beyond the seat's places, which lie toward the middle.
        const float aside = player->getWidth() / 2 + player->getPlacesReach() + margin;
        if (seat.x < 0.5f * ui::width())
            from = std::max(from, seat.x + aside);
        else
            to = std::min(to, seat.x - aside);
    }
    return {from, to};
}

// Each row keeps to the room between the seats that stand at its height. The ù card closes the cạ row, a
// little apart; a row too long for its room closes up, and then grows smaller.
void ChanBitmapTable::layOutWinningHand(bool besideDialog) {
    const float w = ui::width();
    // The dialog covers the left part of the window, so with it open the rows are laid out in what
    // remains to its right.
    const float left = besideDialog ? XuongCuocDialog::kWidth * w : 0;
    // The size of the cards, and the step between them, of a row with these gaps and as many card widths
    // besides.
    const auto fit = [](float room, int gaps, float widths) {
        // A row takes widths * size cards plus gaps * step. Take cards 100 wide, a room of 1000
        // and widths 1: 10 gaps give a step of 90 at full size. With 12 gaps the step would be 75,
        // under the closest 78, so the size drops to 1000 / 1036, about 0.97, and the step becomes
        // 0.78 of the smaller card.
        const float cardW = ChanBitmapCard::getWidth();
        // Without gaps there is nothing to divide the room by, so the usual step is returned at
        // full size.
        if (gaps == 0) return std::pair(1.0f, 0.9f * cardW);
        const float step = std::min(0.9f * cardW, (room - widths * cardW) / static_cast<float>(gaps));
        if (step >= kWinClosestStep * cardW) return std::pair(1.0f, step);
        const float size = std::max(kWinSmallestSize, room / (cardW * (widths + kWinClosestStep * gaps)));
        // The step is worked out again from the final size. When the smallest size has cut in, the
        // cards close up beyond the closest step and the row still ends within its room.
        return std::pair(size, (room - widths * size * cardW) / static_cast<float>(gaps));
    };
    const auto [chanFrom, chanTo] = winningRowRoom(chanRow_->anchor.y, left);
    const auto [chanSize, chanStep] = fit(chanTo - chanFrom, chanRow_->count() - 1, 1);
    sizeCards(*chanRow_, chanSize);
    chanRow_->columnStep = chanStep;
    chanRow_->anchor.x = 0.5f * (chanFrom + chanTo);
    // The cạ cards and the ù card are fitted as one line with one size and one step, using the
    // room at the cạ row's height.
    const auto [caFrom, caTo] = winningRowRoom(caRow_->anchor.y, left);
    const float middle = 0.5f * (caFrom + caTo);
    const int ca = caRow_->count();
    const int u = uRow_->count();
    const float uGaps = u > 0 && ca > 0 ? kUGap : 0;
    // Gaps are counted inside the two groups, and the space between them goes in as extra card
    // widths. Five cạ cards and one ù card give 4 gaps and 1 + 1.3 = 2.3 widths.
    const auto [size, step] = fit(caTo - caFrom, std::max(0, ca - 1) + std::max(0, u - 1), 1 + uGaps);
    for (auto* row : {caRow_.get(), uRow_.get()}) sizeCards(*row, size);
    const float uGap = uGaps * size * ChanBitmapCard::getWidth();
    caRow_->columnStep = uRow_->columnStep = step;
    const float caSpan = static_cast<float>(std::max(0, ca - 1)) * step;
    const float uSpan = static_cast<float>(std::max(0, u - 1)) * step;
    // Spans run between card centres, and start is the centre of the first card. With a middle of
    // 500, a step of 90, five cạ cards and one ù card 100 wide, the spans are 360 and 0 and the
    // gap 130. The start is then 255, the cạ anchor 435 and the ù anchor 745.
    const float start = middle - 0.5f * (caSpan + uGap + uSpan);
    caRow_->anchor.x = start + 0.5f * caSpan;
    uRow_->anchor.x = start + (ca > 0 ? caSpan + uGap : 0) + 0.5f * uSpan;
    stockRow_->anchor.x = 0.5f * (left + w);
}

void ChanBitmapTable::startXuongCuocTimer() {
    if (auto* player = getActivePlayer()) player->startTimer(kDeclareSeconds);
}

// The declaration.

void ChanBitmapTable::xuongCuocCallback(int id) {
    // Each tap moves one entry of counts_ on, and the notice is rewritten from the whole of
    // counts_, so it shows the declaration as xuongCuoc would send it.
    cuoc::cycle(counts_, id);
    setThongBaoText(cuoc::getCuocXuongText(counts_));
}

void ChanBitmapTable::huyCallback() {
    counts_ = {};
    clearThongBaoText();
}

void ChanBitmapTable::createXuongCuocButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Xướng cước", [this] { xuongCuoc(); });
}

void ChanBitmapTable::createHuyButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Xóa", [this] { huyCallback(); });
}

// Sends the ids and leaves the dialog standing; onXuongCuoc takes it down when the result arrives.
void ChanBitmapTable::xuongCuoc() {
    SessionManager::getInstance().xuongCuoc(cuoc::declaredIds(counts_));
}

// An earlier dialog is removed by its tag and the counts start from zero, so opening it twice
// leaves one dialog and an empty declaration.
void ChanBitmapTable::showXuongCuocDialog() {
    removeChildByTag(XuongCuocDialog::kTag);
    counts_ = {};
    add(XuongCuocDialog::create(this)).tag(XuongCuocDialog::kTag).z(XuongCuocDialog::kZ);
    // These items are moved away rather than made invisible, so closing the dialog has to give
    // them their positions again. A new item that the dialog would cover needs a line here and one
    // in hideXuongCuocDialog.
    const float hidden = kOutOfSight * ui::height();
    btnXemGa_->setPositionY(hidden);
    rulesLabel_->setPositionY(hidden);
    for (auto* player : getGameLogic().getPlayers())
        if (player->getTablePosition() == M4GameBitmapPlayer::kLeft || player == getMe())
            player->setPositionY(hidden);
    showInviteSprite(M4GameBitmapPlayer::kLeft, false);
}

// Undoes showXuongCuocDialog: the stopwatch, the rules label with its button, the left seat and
// the player's own seat return to their places before the winning rows are laid out again.
void ChanBitmapTable::hideXuongCuocDialog() {
    removeChildByTag(XuongCuocDialog::kTag);
    place(refOf(&getStopWatch())).at(ui::point(0.5f, 0.6f)).z(0);
    // Called for its positions: it puts the rules label and the button beside it back on screen.
    showChanSetting();
    bool leftTaken = false;
    for (auto* player : getGameLogic().getPlayers()) {
        if (player->getTablePosition() == M4GameBitmapPlayer::kLeft) {
            player->setPosition(getPlayerPointInGameFor4Players(M4GameBitmapPlayer::kLeft));
            leftTaken = true;
        }
        if (player == getMe()) player->setPosition(player->getWidth() / 2, player->getPlayerPoint().y);
    }
    // The invitation returns only if the loop found nobody in the left seat.
    showInviteSprite(M4GameBitmapPlayer::kLeft, !leftTaken);
    // Clear of the seats that are back in their places.
    layOutWinningHand(false);
    for (auto* row : {chanRow_.get(), caRow_.get(), uRow_.get(), stockRow_.get()}) row->animateArrangeCard();
}

bool ChanBitmapTable::onXuongCuoc(BufferReader& in) {
    ChanDeclarationResult result;
    result.seat = in.readByte();
    result.basePoints = in.readByte();
    result.ga = in.readByte();
    result.penalty = in.readByte();
    result.code = in.readByte();
    result.difference = in.readByte();
    const int count = in.readByte();
    // The loop ends with the count or with the data, whichever comes first, so a count larger than
    // the message holds adds no made-up ids.
    for (int i = 0; i < count && in.isReadable(); ++i) result.ids.push_back(in.readByte());
    if (!getPlayer(result.seat)) return false;

    GameBitmapTable::onFinishGame();
    if (isDeclaring()) hideXuongCuocDialog();
    cancelTimer();
    getStopWatch().cancelWatch();
    place(refOf(&getStopWatch())).at(ui::point(0.5f, 0.6f)).z(0);
    setThongBaoText(resultNotice(result, getGameLogic().settings().u411));
    updateMoneyAfterXuongCuoc(result);
    endHand();
    return true;
}

// The logic has to run first: the alerts and the win ribbon read the change of cash that it stores
// in the players.
void ChanBitmapTable::updateMoneyAfterXuongCuoc(const ChanDeclarationResult& result) {
    getGameLogic().updateMoneyAfterXuongCuoc(result);
    showAllPlayersAlertMoneyChange();
    // The notice tells how the hand was won; the ribbon tells who won it.
    for (auto* player : getGameLogic().getReadyPlayers())
        if (player->getCurrentChangeCash() > 0) player->showWinSplash();
}

void ChanBitmapTable::showAllPlayersAlertMoneyChange() {
    for (auto* player : getGameLogic().getReadyPlayers())
        if (player->getCurrentChangeCash() != 0)
            player->showAlertMoney(formatAlertMoney(player->getCurrentChangeCash()));
}

// Other ends of a hand.

bool ChanBitmapTable::onHoa(BufferReader& in) {
    // The card is read before the table changes, but it need not be a real one: the stock row gets
    // it below only if it belongs to the deck.
    const ChanCard card = readCard<ChanCard>(in);
    GameBitmapTable::onFinishGame();
    cancelTimer();
    showDoiChiuSprite(false);
    getStopWatch().cancelWatch();
    setThongBaoText("Hòa");
    // The stock is spent: its dish gives way to the notice, which stands where the dish did.
    hideStockDish();
    // The order counts here. The text must be set first, since the panel is sized from it, and
    // showBtnXemNoc must follow, since it places the button by the panel's right edge.
    placeNoticeBetweenRows();
    showBtnXemNoc();
    // From now on setThongBaoText leaves the button where it is; removeOtherItemsFromTable and
    // onContinueGame lift this.
    drawn_ = true;
    if (ChanCardSuite::isValid(card)) stockRow_->addCard(card, {});
    stockRow_->showCards(false);
    stockRow_->animateArrangeCard();
    endHand();
    return true;
}

// The hand ends at once when a player leaves. An open declaration is closed, the penalty is
// settled, and the remaining player's hand cards are locked before the buttons change.
bool ChanBitmapTable::onLeaveWhenGameInProgress(BufferReader& in) {
    const Seat seat = in.readByte();
    const int amount = in.readInt32();
    ChanBitmapPlayer* leaver = getPlayer(seat);
    if (!leaver) return false;
    if (isDeclaring()) hideXuongCuocDialog();
    cancelTimer();
    updatePlayersMoneyAfterLeaveInGameProgress(*leaver, amount);
    getGameLogic().updateGameStatusAfterFinishGame();
    if (auto* me = getMe()) me->dontAllowControlHandCards();
    changeButtonState();
    return true;
}

// The logic stores the change of cash in the players, and the alerts then read it. The leaver's
// alert is marked as a penalty, and the other ready players get one without the test for zero that
// showAllPlayersAlertMoneyChange makes.
void ChanBitmapTable::updatePlayersMoneyAfterLeaveInGameProgress(ChanBitmapPlayer& leaver, int amount) {
    getGameLogic().updatePlayersMoneyAfterLeaveInGameProgress(leaver.getSeat(), amount);
    leaver.showAlertMoney("Phạt\n" + formatAlertMoney(leaver.getCurrentChangeCash()));
    for (auto* player : getGameLogic().getReadyPlayers())
        if (player != &leaver) player->showAlertMoney(formatAlertMoney(player->getCurrentChangeCash()));
}

void ChanBitmapTable::endHand() {
    // A foul told of a move of the hand; the hand's end lays its result where the toast stands.
    if (!foulToast_.empty() && getToast().getText() == foulToast_) getToast().unshow();
    // Forgotten once the hand is over, so that a later toast with the same words is not withdrawn
    // at the end of another hand.
    foulToast_.clear();
    getGameLogic().updateGameStatusAfterFinishGame();
    changeButtonState();
}

void ChanBitmapTable::onContinueGame() {
    M4GameBitmapTable::onContinueGame();
    cancelAllPlayerFrame();
    myWinClaimed_ = false;
    chiuWindow_ = false;
    drawn_ = false;
}

// The highlighted card is let go first, so that no reference to it outlasts its row.
void ChanBitmapTable::removeAllPlayersCardSuite() {
    highlighted_.reset();
    for (auto* player : getGameLogic().getPlayers()) player->removeAllCardSuite();
}

void ChanBitmapTable::removeOtherItemsFromTable() {
    removeAllPlayersCardSuite();
    for (auto* row : {chanRow_.get(), caRow_.get(), uRow_.get(), stockRow_.get()})
        row->removeAllCardsFromScreen();
    // The rows are already empty at this point, so the new layout that closing the dialog brings
    // has no cards to move.
    if (isDeclaring()) hideXuongCuocDialog();
    clearThongBaoText();
    hideStockDish();
    extraCard_->setVisible(false);
    hideBtnXemNoc();
    drawn_ = false;
}

// A player who sits down on the left during a declaration would appear over the dialog. The seat
// is kept out of sight until hideXuongCuocDialog places it.
GameBitmapPlayer* ChanBitmapTable::addPlayerToTable(const GamePlayer& player) {
    GameBitmapPlayer* view = M4GameBitmapTable::addPlayerToTable(player);
    if (view && isDeclaring() && view->getTablePosition() == M4GameBitmapPlayer::kLeft)
        view->setPositionY(kOutOfSight * ui::height());
    return view;
}

void ChanBitmapTable::hideStockDish() {
    nocLabel_->setString("");
    nocBadge_->setVisible(false);
    dish_->setVisible(false);
}

void ChanBitmapTable::removePlayerFromTable(Seat seat) {
    M4GameBitmapTable::removePlayerFromTable(seat);
    // The base call may have taken the highlighted card away with its player. A card without a
    // parent is off the table, so the reference is dropped.
    if (auto* card = highlighted_.get(); card && !card->getParent()) highlighted_.reset();
    if (isDeclaring()) showInviteSprite(M4GameBitmapPlayer::kLeft, false);
}

// The notice panel and the two picture buttons.

void ChanBitmapTable::setThongBaoText(const std::string& text) {
    if (text.empty()) return clearThongBaoText();
    const auto [w, h] = windowSize();
    noticeLabel_->setString(text);
    // Under the top seat, clear of the header's buttons: as tall as the text needs, and no taller.
    const float height = std::max(1.4f * noticeLabel_->getScaledSize().height, kNoticeHeight * h);
    // The width is 1.15 times the text, but at least 0.4 of the window: in a window 1280 wide, a
    // text of 500 gives 575 and a short one 512. The top edge stays at kNoticeTop, and a taller
    // text makes the panel grow downward.
    place(notice_)
        .stretch(std::max(0.4f * w, 1.15f * noticeLabel_->getScaledSize().width), height)
        .at(0.5f * w, kNoticeTop * h - 0.5f * height)
        .visible(true);
    noticeLabel_->setPosition(notice_->getPosition());
    noticeLabel_->setVisible(true);
    // A y below zero is how hideBtnXemNoc marks the button as put away. If it is on screen, it is
    // placed again because the panel's width has just changed.
    if (btnXemNoc_->getPositionY() >= 0 && !drawn_) showBtnXemNoc();
}

void ChanBitmapTable::clearThongBaoText() {
    noticeLabel_->setString("");
    notice_->setVisible(false);
}

std::string ChanBitmapTable::getThongBaoText() const {
    return noticeLabel_->getString();
}

void ChanBitmapTable::showBtnXemNoc() {
    const auto [w, h] = windowSize();
    // Beside the right end of the panel, however wide its text has made it, clear of the winning hand. The
    // two stand together in the middle, which keeps the button clear of the cards beside the right seat.
    const float button = btnXemNoc_->getWidth();
    if (notice_->isVisible()) {
        // Counted from the middle of the window, so repeated calls do not push the panel further.
        // With a window of 1000, a panel of 400 and a button of 100, the panel's centre is 445 and
        // the button's 705; the pair runs from 245 to 755, even on both sides.
        notice_->setPositionX(0.5f * w - 0.55f * button);
        noticeLabel_->setPosition(notice_->getPosition());
    }
    const float right =
        notice_->isVisible() ? notice_->getPositionX() + notice_->getScaledSize().width / 2 : 0.7f * w;
    const float y = notice_->isVisible() ? notice_->getPositionY() : (kNoticeTop - kNoticeHeight / 2) * h;
    btnXemNoc_->setPosition(right + 0.6f * button, y);
}

void ChanBitmapTable::placeNoticeBetweenRows() {
    // A hidden panel is left alone, so the text has to be set before this call.
    if (!notice_->isVisible()) return;
    const auto [w, h] = windowSize();
    // Narrow enough that the panel and the button beside it fit between the side seats' rows, and no
    // taller than the gap under the top seat's pairs.
    const Size text = noticeLabel_->getScaledSize();
    place(notice_)
        .stretch(std::max(0.2f * w, 1.15f * text.width),
                 std::max(1.4f * text.height, 1.1f * btnXemNoc_->getHeight()))
        .at(0.5f * w, kDrawNoticeMiddle * h);
    noticeLabel_->setPosition(notice_->getPosition());
}

void ChanBitmapTable::hideBtnXemNoc() {
    // Below the window's lower edge. The y must stay negative, since setThongBaoText tests its
    // sign.
    btnXemNoc_->setPosition(0, -0.3f * ui::height());
}

// The stock and the winning hand swap: while one is shown the other is not, so the two do not
// compete for the middle of the table.
void ChanBitmapTable::showNocs(bool shown) {
    stockRow_->showCards(shown);
    for (auto* row : {chanRow_.get(), caRow_.get(), uRow_.get()}) row->showCards(!shown);
}

// Both buttons work while held down. The rules button is told apart by its address, and another
// button counts as the one for the stock; touchEnded must make the same choice to undo this.
void ChanBitmapTable::touchBegan(Sprite& button) {
    if (&button == btnXemGa_.get()) return showGaConfig(true);
    showNocs(true);
}

void ChanBitmapTable::touchEnded(Sprite& button) {
    if (&button == btnXemGa_.get()) return showGaConfig(false);
    showNocs(false);
}

// The rules of the table.

bool ChanBitmapTable::processSetupChanTable(BufferReader& in) {
    std::array<std::int8_t, 6> bytes{};
    for (std::int8_t& byte : bytes) byte = in.readByte();
    // Checked before the settings are applied, so a message with fewer than six bytes leaves the
    // current rules as they were.
    if (in.hasOverrun()) return false;
    setChanTableSetting(ChanSettings::fromWire(bytes));
    return true;
}

void ChanBitmapTable::setChanTableSetting(const ChanSettings& settings) {
    getGameLogic().setSettings(settings);
    showChanSetting();
    // The exchange stands first in the condition, so the flag is cleared even when the player has
    // no seat yet. The first settings to arrive therefore bring no toast, and the table's owner
    // gets none for later changes either.
    const auto* me = getMe();
    if (!std::exchange(settingsFirst_, false) && me && !me->isTableOwner())
        showToast("Chủ bàn vừa thay đổi cấu hình trong bàn");
}

void ChanBitmapTable::showChanSetting() {
    const float h = ui::height();
    rulesLabel_->setString(getGameLogic().settings().label());
    // The text is set beforehand because both positions depend on its size: the label's top edge
    // stays at 0.88 of the height, and the button follows its right end.
    rulesLabel_->setPosition(0.03f * h, 0.88f * h - rulesLabel_->getScaledSize().height);
    btnXemGa_->setPosition(
        rulesLabel_->getPositionX() + rulesLabel_->getScaledSize().width + 0.6f * btnXemGa_->getWidth(),
        rulesLabel_->getPositionY() + rulesLabel_->getScaledSize().height / 2);
}

void ChanBitmapTable::showGaConfig(bool shown) {
    // The list borrows the notice panel, so letting go of the button clears the panel.
    if (!shown) return clearThongBaoText();
    setThongBaoText(getGameLogic().settings().gaList());
}

void ChanBitmapTable::createChanSettingButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Đổi luật", [this] { chanSettingCallback(); });
}

void ChanBitmapTable::chanSettingCallback() {
    showDialog(ChanSettingDialog::createWithDefaultSetting(getGameLogic().settings()));
}

}  // namespace pelvaro
