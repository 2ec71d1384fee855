// The player's taps on the board, and the table's buttons.
#include "core/net/requests/MoveRequests.h"
#include "core/net/requests/TableRequests.h"
#include "core/session/PlayerInfo.h"
#include "core/session/SessionManager.h"
#include "games/board/CoBitmapTable.h"
#include "table/dialogs/CoPlayerListViewDialog.h"
#include "ui/Layout.h"

namespace pelvaro {
namespace {

// These values index both actions_ and actionCaptions_, so the two arrays must keep the same
// order.
enum Slot { kLeftSlot, kCentreSlot, kRightSlot };

}  // namespace

// Choosing and moving a piece.

void CoBitmapTable::onTouchUp(float x, float y) {
    // mySide_ is -1 for someone who is not playing, so watchers stop here. After that a tap on an
    // own piece selects it, a second tap on it clears the selection, and a tap on another own
    // piece switches to that one. Any other square becomes a move for the selected piece.
    if (!isPlaying() || mySide_ < 0 || mySide_ != sideToMove_) return;
    const Vec2 point = convertToNodeSpace({x, y});
    const int column = geometry_->getColIndex(point.x);
    const int row = geometry_->getRowIndex(point.y);
    if (column < 0 || row < 0) return;
    const int tapped = pieceAt(column, row);
    // Piece indexes are grouped by side, so dividing by kSidePieceCount gives the side: 0 for the
    // first group, 1 for the second.
    if (tapped >= 0 && tapped / kSidePieceCount == mySide_) {
        if (tapped == selectedIndex_) return unselectPiece();
        unselectPiece();
        return selectPiece(tapped);
    }
    if (selectedIndex_ < 0) return;
    // The server judges the move, and answers a wrong one with a notice.
    const CotuongBimapPiece& selected = piece(selectedIndex_);
    // Turns a local square back into the server's orientation, undoing localColumn and localRow.
    // If kColumns is 9, a mirrored player's column 2 goes out as 8 - 2 = 6.
    const auto wire = [this](int value, int last) {
        return static_cast<std::int8_t>(mirrored_ ? last - value : value);
    };
    // Nothing moves locally here. The piece moves, and the selection is cleared, when the server's
    // Move event reaches onMove.
    send<MovePieceCommand>(wire(selected.getColumn(), kColumns - 1), wire(selected.getRow(), kRows - 1),
                           wire(column, kColumns - 1), wire(row, kRows - 1));
}

// Expects the previous selection to be cleared already: showMoveablePosition places only the
// markers it needs and leaves the others where they were.
void CoBitmapTable::selectPiece(int index) {
    selectedIndex_ = index;
    selectionRing_->setPosition(piece(index).getPosition());
    showMoveablePosition(index);
}

void CoBitmapTable::showMoveablePosition(int index) {
    const CoPosition position = getBoardPosition();
    std::size_t marker = 0;
    for (int square = 0; square < kSquares; ++square) {
        if (!position.isMoveablePosition(index, square)) continue;
        const int column = CotuongPiece::getColIndex(square);
        const int row = CotuongPiece::getRowIndex(square);
        const int there = position.pieceAt(column, row);
        // Indexes from kSidePieceCount up are the opponent's, since the local player is side 0
        // whenever a piece can be selected. An occupied target lights up the piece standing there
        // instead of using a marker.
        if (there >= kSidePieceCount) {
            // Markers are a fixed pool; once it is used up, further empty squares go unmarked.
            piece(there).showTakeableSprite(true);
        } else if (marker < moveMarkers_.size()) {
            moveMarkers_[marker++]->setPosition(geometry_->getPositionX(column),
                                                geometry_->getPositionY(row));
        }
    }
}

// Without a selection there is nothing to clear, so callers may call this at any time.
void CoBitmapTable::unselectPiece() {
    if (selectedIndex_ < 0) return;
    selectionRing_->setPosition(geometry_->offBoard(), geometry_->offBoard());
    hideMoveablePosition();
    selectedIndex_ = -1;
}

void CoBitmapTable::hideMoveablePosition() {
    for (const auto& marker : moveMarkers_) marker->setPosition(geometry_->offBoard(), geometry_->offBoard());
    // Only the opponent's half is reset, because showMoveablePosition lights no piece of the local
    // side.
    for (int index = kSidePieceCount; index < kPieceCount; ++index) piece(index).showTakeableSprite(false);
}

void CoBitmapTable::hideLastMoveSprite() {
    for (const auto& marker : lastMove_) marker->setPosition(geometry_->offBoard(), geometry_->offBoard());
}

// The buttons.

void CoBitmapTable::changeButtonState() {
    getControlBar().invisibleAllButton();
    const CoBitmapPlayer* me = getMe();
    const bool seated = me && !me->isObserver();
    switch (getGameStatus()) {
        case GameStatus::Playing:
            invisibleCoButton();
            // Turning watcher sets NotReady in CoTableLogic, so a watcher is not given these two
            // buttons.
            if (getMyStatus() != SeatStatus::NotReady) showSurrenderAndDrawButton();
            return;
        case GameStatus::Finished:
            hideSurrenderAndDrawButton();
            invisibleCoButton();
            if (seated) {
                scheduleAutoContinue();
                createStandUpButton(kLeftSlot);
                createContinueButton(kRightSlot);
                return showCoButton(true, false, true);
            }
            break;
        case GameStatus::Waiting:
            hideSurrenderAndDrawButton();
            invisibleCoButton();
            if (getMyStatus() == SeatStatus::Owner) {
                createSetMoneyButton(kLeftSlot);
                createBetMaxButton(kRightSlot);
                createStartButton(kCentreSlot);
                return showCoButton(true, true, true);
            }
            // A ready player who is not the owner has nothing to press until the game starts.
            if (getMyStatus() == SeatStatus::Ready) return;
            if (seated) {
                createStandUpButton(kLeftSlot);
                createReadyButton(kRightSlot);
                return showCoButton(true, false, true);
            }
            break;
        default: return;
    }
    if (canSitdown()) {
        createSitDownButton(kCentreSlot);
        // All three flags false means the centre button alone, not an empty row; invisibleCoButton
        // is what empties it.
        showCoButton(false, false, false);
    }
}

void CoBitmapTable::invisibleCoButton() {
    for (const auto& button : actions_) button->setPosition(geometry_->offBoard(), geometry_->offBoard());
}

// Parks all three buttons first, so none from the previous state stays on screen. Left and right
// appear alone only when both flags are set; a single one of them ends in the centre branch.
void CoBitmapTable::showCoButton(bool left, bool three, bool right) {
    invisibleCoButton();
    // One row under the board, where no piece lies; three buttons side by side.
    const float x = ui::width(0.5f);
    const float offset = ui::height(0.3f);
    const float y = geometry_->actionsY();
    if (three) {
        actions_[kLeftSlot]->setPosition(x - offset, y);
        actions_[kRightSlot]->setPosition(x + offset, y);
        actions_[kCentreSlot]->setPosition(x, y);
    } else if (left && right) {
        actions_[kLeftSlot]->setPosition(x - offset, y);
        actions_[kRightSlot]->setPosition(x + offset, y);
    } else {
        actions_[kCentreSlot]->setPosition(x, y);
    }
}

// A button counts as shown when its x differs from the parking place, so hiding must go on using
// exactly geometry_->offBoard().
std::vector<std::string> CoBitmapTable::getShownActions() const {
    std::vector<std::string> captions;
    for (std::size_t slot : {kLeftSlot, kCentreSlot, kRightSlot})
        if (actions_[slot]->getPositionX() != geometry_->offBoard())
            captions.push_back(actionCaptions_[slot]->getString());
    return captions;
}

// The same three buttons serve every state. This changes only the caption and callback of a slot,
// and showCoButton decides whether it can be seen.
void CoBitmapTable::setCoButton(int slot, const std::string& caption, Callback action) {
    actionCaptions_[static_cast<std::size_t>(slot)]->setString(caption);
    actions_[static_cast<std::size_t>(slot)]->setCallback(std::move(action));
}

void CoBitmapTable::createStartButton(int slot) {
    setCoButton(slot, "Bắt đầu", [this] { startCallback(); });
}

void CoBitmapTable::createSetMoneyButton(int slot) {
    setCoButton(slot, "Tiền cược", [this] { betMoneyCallback(); });
}

void CoBitmapTable::createReadyButton(int slot) {
    setCoButton(slot, "Sẵn sàng", [this] { readyCallback(); });
}

void CoBitmapTable::createContinueButton(int slot) {
    setCoButton(slot, "Tiếp tục", [this] { continueCallback(); });
}

void CoBitmapTable::createStandUpButton(int slot) {
    setCoButton(slot, "Đứng dậy", [this] { standUpButtonCallback(); });
}

void CoBitmapTable::createSitDownButton(int slot) {
    setCoButton(slot, "Ngồi xuống", [this] { sitDownButtonCallback(); });
}

void CoBitmapTable::createBetMaxButton(int slot) {
    setCoButton(slot, "Cược tất", [this] { betMaxButtonCallback(); });
}

void CoBitmapTable::standUpButtonCallback() {
    // True asks to become a watcher, false asks for a seat. The view changes only when the
    // ObserverStatus event comes back.
    send<UpdateObserverStatusCommand>(true);
}

void CoBitmapTable::sitDownButtonCallback() {
    // Cash equal to the bet is enough: with a bet of 500, a player holding 500 passes and one
    // holding 499 gets the notice.
    if (!getMe() || getMe()->getCash() < getTableBetMoney()) return showToast("Bạn không đủ tiền để chơi");
    send<UpdateObserverStatusCommand>(false);
}

void CoBitmapTable::betMaxButtonCallback() {
    // The command carries stake and rule together, so rule_ has to go along even though only the
    // stake is meant to change.
    send<SetupCoTableCommand>(-1, rule_);
}

bool CoBitmapTable::canSitdown() const {
    if (getMe() && !getMe()->isObserver()) return false;
    // The board has two sides, so a seat is free while fewer than two players are not watching.
    return getGameLogic().getSeatedPlayers().size() < 2;
}

void CoBitmapTable::showSurrenderAndDrawButton() {
    const float w = ui::width();
    const float h = ui::height();
    const float y = h / 2 - w / 2 + 0.07f * h;
    surrenderButton_->setPosition(w / 2 + 0.4f * h, y);
    drawButton_->setPosition(w / 2 + 0.26f * h, y);
}

void CoBitmapTable::hideSurrenderAndDrawButton() {
    for (MenuItemImage* button : {surrenderButton_.get(), drawButton_.get()})
        button->setPosition(geometry_->offBoard(), geometry_->offBoard());
}

// Draws and resigning.

bool CoBitmapTable::isSeatedPlayer() const {
    return getMe() && !getMe()->isObserver();
}

void CoBitmapTable::offerDraw() {
    if (!isSeatedPlayer()) return;
    // Only the side to move may offer a draw; resigning below has no such limit.
    if (mySide_ != sideToMove_) return showToast("Bạn chỉ được đề nghị hòa khi đến lượt");
    askConfirmation("Bạn chắc chắn muốn hòa không ?", DRAWREQUEST_TYPE, QuestionOf::Turn);
}

void CoBitmapTable::surrender() {
    if (!isSeatedPlayer()) return;
    askConfirmation("Bạn chắc chắn muốn chịu thua ?", SURRENDER_TYPE, QuestionOf::Hand);
}

// The tag given to askConfirmation comes back here. DRAWREQUEST_TYPE is the local player's own
// offer, OFFERDRAW_TYPE the opponent's, raised in onOfferReturn; mixing them up would accept a
// draw instead of asking for one.
void CoBitmapTable::okCallback(int tag) {
    switch (tag) {
        case SURRENDER_TYPE: return send<ChessOfferCommand>(ChessOffer::Resign);
        case DRAWREQUEST_TYPE: return send<ChessOfferCommand>(ChessOffer::AskForDraw);
        case OFFERDRAW_TYPE: return onDrawAccept();
        default: return GameBitmapTable::okCallback(tag);
    }
}

void CoBitmapTable::cancelCallback(int tag) {
    // Only the opponent's offer needs an answer when declined. Dropping one's own question sends
    // nothing.
    if (tag == OFFERDRAW_TYPE) onDrawRefuse();
}

void CoBitmapTable::onDrawAccept() {
    send<ChessOfferCommand>(ChessOffer::AcceptDraw);
}

void CoBitmapTable::onDrawRefuse() {
    send<ChessOfferCommand>(ChessOffer::RefuseDraw);
}

// Inviting.

void CoBitmapTable::processUpdatePlayerList(BufferReader& in, InviteTab list) {
    showPlayerListDialog(readInvitees(in), list);
}

void CoBitmapTable::showPlayerListDialog(const std::vector<PlayerInfo>& players, InviteTab list) {
    showDialog(CoPlayerListViewDialog::create(players, list));
}

}  // namespace pelvaro
