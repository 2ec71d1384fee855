// The server's events at a board-game table.
#include "core/net/requests/TableRequests.h"
#include "core/session/SessionManager.h"
#include "engine/Audio.h"
#include "games/board/CoBitmapTable.h"
#include "games/board/rules/CoMoneyLogic.h"
#include "table/widgets/GoldBox.h"

namespace pelvaro {
namespace {

constexpr float kStartBannerSeconds = 1.5f;
constexpr float kBannerSeconds = 2;
constexpr float kTakeDelaySeconds = 0.4f;

void play(const char* sound) {
    Audio::getInstance().playEffect(sound);
}

/// A square as the local player sees it.
int localColumn(int column, bool mirrored) {
    // The formula is its own inverse, so it maps in both directions. If kColumns is 9, column 0
    // becomes 8 and column 8 becomes 0.
    return mirrored ? kColumns - 1 - column : column;
}
int localRow(int row, bool mirrored) {
    return mirrored ? kRows - 1 - row : row;
}

}  // namespace

int CoBitmapTable::onCustomEvent(const QZEvent& event) {
    // Only a 1 from the base class passes the event on to this table.
    if (GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    // A handler returns false when the event does not fit the local state, such as a move from an
    // empty square. The whole table is then fetched again instead of guessing.
    if (!dispatch(CoEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool CoBitmapTable::dispatch(CoEvent type, BufferReader& in) {
    switch (type) {
        case CoEvent::Start: {
            // The first seat is read in its own statement because C++ does not fix the order in
            // which arguments are evaluated; two reads inside one call could swap the seats.
            const Seat first = in.readByte();
            return onDealCard(first, in.readByte());
        }
        case CoEvent::Move: {
            const int fromColumn = in.readByte();
            const int fromRow = in.readByte();
            const int toColumn = in.readByte();
            const int toRow = in.readByte();
            return onMove(fromColumn, fromRow, toColumn, toRow, in.readInt32());
        }
        case CoEvent::Notice: {
            const std::int8_t code = in.readByte();
            // The seat byte is optional, and a notice without one gets kNoSeat.
            onInforReturn(code, in.readByteOr(kNoSeat));
            return true;
        }
        case CoEvent::Finish: onFinishGame(in.readByte()); return true;
        case CoEvent::Offer: onOfferReturn(in.readByte()); return true;
        case CoEvent::ObserverStatus: {
            const Seat seat = in.readByte();
            return onObserverStatusChange(seat, in.readByte() == 1);
        }
        case CoEvent::Hash:
            // Without a payload it only answers a ping.
            if (in.isReadable()) onPingReceive(in.readInt32());
            return true;
        // An unknown event counts as handled, so it does not trigger a resync.
        default: return true;
    }
}

// Seating.

GamePlayer CoBitmapTable::readPlayer(BufferReader& in) {
    GamePlayer player = GameBitmapTable::readPlayer(in);
    // The observer byte follows the base fields. It has to be consumed for each player, or the
    // reads after it would be shifted by one.
    player.isObserver = in.readByte() == 1;
    return player;
}

void CoBitmapTable::onLoadTable(std::span<const GamePlayer> players) {
    GameBitmapTable::onLoadTable(players);
    // Positions are handed out while loading, so the swap that puts the local player on the left
    // can come only afterwards.
    getGameLogic().updateMyPositionToLeftSide();
}

GameBitmapPlayer* CoBitmapTable::addPlayerToTable(const GamePlayer& player) {
    auto* view = static_cast<CoBitmapPlayer*>(GameBitmapTable::addPlayerToTable(player));
    if (view) view->setRemainTime(totalTime_);
    return view;
}

void CoBitmapTable::onPlayerJoinTable(const GamePlayer& player) {
    GameBitmapTable::onPlayerJoinTable(player);
    changeButtonState();
}

bool CoBitmapTable::isGameSeat(Seat seat) const {
    return getPlayer(seat) != nullptr;
}

bool CoBitmapTable::onObserverStatusChange(Seat seat, bool observer) {
    CoBitmapPlayer* player = getPlayer(seat);
    if (!player) return false;
    // Taken before the logic runs, because turning watcher moves the player to kObserverPosition.
    // Someone leaving the right side thus still yields kRight, where the invitation belongs;
    // someone sitting down yields the new position.
    const ViewPosition before = player->getTablePosition();
    getGameLogic().onObserverStatusChange(seat, observer);
    const ViewPosition position = observer ? before : player->getTablePosition();
    if (position == CoBitmapPlayer::kLeft || position == CoBitmapPlayer::kRight) {
        showInviteSprite(position, observer);
        if (observer) {
            cancelAutoContinueTask();
        } else if (player == getMe() && !player->isTableOwner()) {
            // Only the local player, and only when not the owner, gets the automatic continue on
            // sitting down.
            scheduleAutoContinue();
        }
    }
    getGameLogic().updateMyPositionToLeftSide();
    // onContinueGame returns nothing, so the comma supplies the true that tells onCustomEvent the
    // event was handled.
    if (getGameStatus() == GameStatus::Finished) return onContinueGame(), true;
    removeOtherItemsFromTable();
    changeButtonState();
    return true;
}

// The sync.

void CoBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    totalTime_ = in.readInt32();
    perMoveTime_ = in.readInt32();
    // Gives everyone the full time as a starting value; a sync block applied later overwrites it
    // for its two players.
    setTimeForAllPlayers();
    readGameSync(in);
}

void CoBitmapTable::setTimeForAllPlayers() {
    for (CoBitmapPlayer* player : getGameLogic().getPlayers()) player->setRemainTime(totalTime_);
}

// Reads one block in wire order: 15 header bytes, then 3 bytes for each piece, or 5 when pieces
// can be hidden. If kPieceCount is 32, that makes 15 + 96 = 111 or 15 + 160 = 175 bytes.
CoBitmapTable::SyncBlock CoBitmapTable::readSyncBlock(BufferReader& in, bool hiddenPieces) {
    SyncBlock block;
    block.first = in.readByte();
    block.second = in.readByte();
    block.turnTimeLeft = in.readInt32();
    block.firstTotal = in.readInt32();
    block.secondTotal = in.readInt32();
    block.sideToMove = in.readByte();
    for (int k = 0; k < kPieceCount; ++k) {
        SyncEntry& entry = block.entries[static_cast<std::size_t>(k)];
        entry.column = in.readByte();
        entry.row = in.readByte();
        entry.taken = in.readByte() == 1;
        // The short circuit matters: without hidden pieces no byte is read here, and the piece is
        // face up with the kind its index has in the opening.
        entry.faceUp = !hiddenPieces || in.readByte() == 1;
        entry.kind = hiddenPieces ? in.readByte() : static_cast<std::int8_t>(CotuongPiece::openingKind(k));
    }
    return block;
}

// Applies blocks until the data runs out. A block cut short is dropped, one that fails its checks
// is skipped, and the time of the last applied block wins. An empty result means none was applied,
// and finishSync then starts no timer.
std::optional<int> CoBitmapTable::readSyncBlocks(BufferReader& in) {
    std::optional<int> turnTimeLeft;
    while (in.isReadable()) {
        const SyncBlock block = readSyncBlock(in, hasHiddenPieces());
        if (in.hasOverrun()) break;
        if (applySyncBlock(block)) turnTimeLeft = block.turnTimeLeft;
    }
    return turnTimeLeft;
}

bool CoBitmapTable::applySyncBlock(const SyncBlock& block) {
    // All checks come before the first change, so a rejected block leaves the table as it was. The
    // square of a taken piece is not checked, and for that reason it is not used below either.
    const bool fits =
        isGameSeat(block.first) && isGameSeat(block.second) && block.first != block.second &&
        (block.sideToMove == 0 || block.sideToMove == 1) &&
        std::ranges::all_of(block.entries, [](const SyncEntry& entry) {
            return isKind(entry.kind) && (entry.taken || (isColumn(entry.column) && isRow(entry.row)));
        });
    if (!fits) return false;
    // Must come first: it sets mirrored_, which the lines below read, and it resets the side to
    // move and all pieces to the opening, which they then overwrite.
    updateGameStateAtBeginning(block.first, block.second);
    getPlayer(block.first)->setRemainTime(block.firstTotal);
    getPlayer(block.second)->setRemainTime(block.secondTotal);
    sideToMove_ = mirrored_ ? 1 - block.sideToMove : block.sideToMove;
    for (int k = 0; k < kPieceCount; ++k) {
        const SyncEntry& entry = block.entries[static_cast<std::size_t>(k)];
        // For a mirrored player the two halves of the list change places. With 32 pieces, 16 a
        // side, entry 3 fills piece 19 and entry 19 fills piece 3.
        CotuongBimapPiece& view = piece(mirrored_ ? (k + kSidePieceCount) % kPieceCount : k);
        view.setTaken(entry.taken);
        if (!entry.taken)
            view.setSquare(localColumn(entry.column, mirrored_), localRow(entry.row, mirrored_));
        if (hasHiddenPieces()) {
            view.setFaceDown(!entry.faceUp);
            view.setValue(entry.kind);
        }
        view.cancelMove();
        view.reposition();
    }
    return true;
}

void CoBitmapTable::finishSync(std::optional<int> turnTimeLeft) {
    if (isPlaying() && turnTimeLeft) startTimer(*turnTimeLeft);
    changeButtonState();
}

// A game.

bool CoBitmapTable::onDealCard(Seat first, Seat second) {
    // Bad seats return false and lead to a resync; a refusal by the base class on the next line
    // returns true and does not.
    if (!isGameSeat(first) || !isGameSeat(second) || first == second) return false;
    if (!GameBitmapTable::onDealCard()) return true;
    if (!amIReady()) onContinueGame();
    play("co_gong.mp3");
    dim_->setVisible(true);
    startBanner_->setVisible(true);
    // Stops the removal still pending from an earlier banner. With 1.5 seconds each, a banner
    // shown again after 1 second would otherwise vanish half a second later.
    startBanner_->stopAllActions();
    startBanner_->runAction(
        act::sequence({act::delay(kStartBannerSeconds), act::call([this] { removeBatdauchoiSprite(); })}));
    setTimeForAllPlayers();
    updateGameStateAtBeginning(first, second);
    // startTimer skips everyone unless the game is playing, and picks the player by sideToMove_
    // and chess colour, so the status and the opening state must both be set before it.
    updateGameStatus(GameStatus::Playing);
    if (getGameLogic().itsMe(first)) showToast("Đến lượt bạn");
    startTimer(perMoveTime_);
    changeButtonState();
    return true;
}

// Sets up the local view, in which a local player is side 0 even when moving second. In that case
// mirrored_ is true, the first player gets chess colour 1 and sideToMove_ starts at 1. King colour
// follows the order of play instead. Both seats must hold players, since the pointers are used
// unchecked; callers test this with isGameSeat.
void CoBitmapTable::updateGameStateAtBeginning(Seat first, Seat second) {
    mySide_ = amIReady() ? 0 : -1;
    mirrored_ = getGameLogic().itsMe(second);
    firstSeat_ = first;
    secondSeat_ = second;
    CoBitmapPlayer* firstPlayer = getPlayer(first);
    CoBitmapPlayer* secondPlayer = getPlayer(second);
    firstPlayer->setKingColor(0);
    secondPlayer->setKingColor(1);
    firstPlayer->setChessColor(mirrored_ ? 1 : 0);
    secondPlayer->setChessColor(mirrored_ ? 0 : 1);
    sideToMove_ = mirrored_ ? 1 : 0;
    capturedIndex_ = -1;
    // The pieces take their colour swap from mirrored_, so this has to follow its assignment.
    resetCcPieces();
}

void CoBitmapTable::resetCcPieces() {
    unselectPiece();
    for (int index = 0; index < kPieceCount; ++index) {
        piece(index).setColorSwap(mirrored_);
        piece(index).initByListIndex(index);
    }
}

bool CoBitmapTable::onMove(int fromColumn, int fromRow, int toColumn, int toRow, int timeLeft) {
    if (!isPlaying() || !isColumn(fromColumn) || !isRow(fromRow) || !isColumn(toColumn) || !isRow(toRow))
        return false;
    fromColumn = localColumn(fromColumn, mirrored_);
    fromRow = localRow(fromRow, mirrored_);
    toColumn = localColumn(toColumn, mirrored_);
    toRow = localRow(toRow, mirrored_);
    const int moving = pieceAt(fromColumn, fromRow);
    // The moving piece must belong to the side to move; otherwise the boards have drifted apart
    // and false asks for a fresh state.
    if (moving < 0 || moving / kSidePieceCount != sideToMove_) return false;

    // Finishes the previous capture at once, in case the next move arrives before its animation is
    // over.
    removePiece();
    cancelTimer();
    for (CoBitmapPlayer* mover : getGameLogic().getReadyPlayers())
        if (mover->getChessColor() == sideToMove_) mover->setRemainTime(timeLeft);

    // Looked up before the moving piece reaches the square, so that the search cannot find the
    // mover itself.
    capturedIndex_ = pieceAt(toColumn, toRow);
    if (capturedIndex_ >= 0) piece(capturedIndex_).setTaken(true);
    lastMove_[0]->setPosition(geometry_->getPositionX(fromColumn), geometry_->getPositionY(fromRow));
    lastMove_[1]->setPosition(geometry_->getPositionX(toColumn), geometry_->getPositionY(toRow));
    piece(moving).moveTo(toColumn, toRow);
    unselectPiece();

    // A check is heard with the server's notice.
    if (!getBoardPosition().isChieutuong(sideToMove_))
        play(capturedIndex_ >= 0 ? "co_an_quan.mp3" : "co_di_chuyen.mp3");
    // From here on sideToMove_ is the opponent of the mover. getCapturer and startTimer both
    // depend on that.
    sideToMove_ = 1 - sideToMove_;
    scheduleOnce("take piece", kTakeDelaySeconds, [this] { animateTakePiece(); });
    startTimer(perMoveTime_);
    return true;
}

// Meant for use after onMove has passed the turn: if side 0 captured, sideToMove_ is 1 and the
// player with colour 0 is returned. Null when no such ready player is left, and the taken piece
// then does not travel.
CoBitmapPlayer* CoBitmapTable::getCapturer() const {
    for (CoBitmapPlayer* player : getGameLogic().getReadyPlayers())
        if (player->getChessColor() != sideToMove_) return player;
    return nullptr;
}

void CoBitmapTable::animateTakePiece() {
    if (capturedIndex_ < 0) return;
    CotuongBimapPiece& taken = piece(capturedIndex_);
    if (const CoBitmapPlayer* capturer = getCapturer()) taken.moveToPosition(capturer->getPosition());
    // Together with kTakeDelaySeconds the piece is cleared about 1.4 seconds after the move.
    scheduleOnce("remove pieces", 1, [this] { removePiece(); });
}

void CoBitmapTable::removePiece() {
    // Goes through all taken pieces, not just the last one, so calling it early or twice gives the
    // same result.
    for (const auto& view : pieces_) {
        if (!view->isTaken()) continue;
        view->cancelMove();
        view->reposition();
    }
}

// Starts both clocks, for the move and for the whole game, only for the side to move; the others
// stay stopped by the cancel above.
void CoBitmapTable::startTimer(int seconds) {
    cancelTimer();
    for (CoBitmapPlayer* player : getGameLogic().getReadyPlayers()) {
        if (player->getChessColor() != sideToMove_ || !isPlaying()) continue;
        player->startTimer(static_cast<float>(seconds));
        player->runTotalTimeClock();
    }
}

void CoBitmapTable::cancelTimer() {
    GameBitmapTable::cancelTimer();
    // Covers all players, not only ready ones, so the clock of someone who is no longer ready
    // stops too.
    for (CoBitmapPlayer* player : getGameLogic().getPlayers()) player->cancelTotalTimeClock();
}

void CoBitmapTable::removeBatdauchoiSprite() {
    dim_->setVisible(false);
    startBanner_->setVisible(false);
}

void CoBitmapTable::removeChieutuongSprite() {
    checkBanner_->setVisible(false);
}

void CoBitmapTable::onInforReturn(std::int8_t code, Seat seat) {
    if (CoNotice{code} == CoNotice::Checkmate) return;
    if (CoNotice{code} == CoNotice::Check) {
        play("co_gong.mp3");
        checkBanner_->setVisible(true);
        checkBanner_->stopAllActions();
        checkBanner_->runAction(
            act::sequence({act::delay(kBannerSeconds), act::call([this] { removeChieutuongSprite(); })}));
        return;
    }
    std::string text = CotuongPiece::getInforDescription(code);
    const bool named = CoNotice{code} == CoNotice::TimeUp || CoNotice{code} == CoNotice::Resigned;
    // The name is put directly before the description with no separator. If the seat has no
    // player, the description stands alone.
    if (named && getPlayer(seat)) text = getPlayer(seat)->getName() + text;
    showToast(text);
}

void CoBitmapTable::onFinishGame(Seat winner) {
    GameBitmapTable::onFinishGame();
    // A check told just before the end is over with the game, and would lie behind its result.
    checkBanner_->stopAllActions();
    removeChieutuongSprite();
    // A negative winner means a draw. A winner who is no longer at the table gives null, and then
    // neither the banner nor a payment follows.
    CoBitmapPlayer* winning = winner >= 0 ? getPlayer(winner) : nullptr;
    if (winner < 0) {
        // It says why the game ended for as long as the ending is shown, as the winner's ribbon does; it goes
        // when the table is cleared for the next.
        drawBanner_->setVisible(true);
    } else if (winning) {
        updatePlayerMoneyWhenFinishGame(*winning);
        winning->showWinSplash();
    }
    if (winner >= 0 && winning && winning == getMe()) {
        play("co_thang.mp3");
    } else if (winner >= 0 && mySide_ >= 0) {
        play("co_thua.mp3");
    }
    unselectPiece();
    // changeButtonState reads the status, so it has to be set first.
    updateGameStatus(GameStatus::Finished);
    cancelTimer();
    changeButtonState();
}

void CoBitmapTable::updatePlayerMoneyWhenFinishGame(CoBitmapPlayer& winner) {
    CoBitmapPlayer* loser = nullptr;
    for (CoBitmapPlayer* player : getGameLogic().getReadyPlayers())
        if (!loser && player != &winner) loser = player;
    if (!loser) return;  // the loser has left already: nobody pays
    getGameLogic().resetAllCurrentChangeCash();
    // payUpTo returns the amount to book, and the winner is credited exactly that. If it gives
    // 300, the winner gains 300 and the two alerts show the same sum with opposite signs.
    const int loss = loser->payUpTo(CoMoneyLogic::lossOf(getTableBetMoney(), loser->getCash()));
    winner.creditWin(loss);
    loser->showAlertMoney({}, negateMoney(loss));
    winner.showAlertMoney({}, loss);
}

void CoBitmapTable::onOfferReturn(std::int8_t code) {
    switch (CoOffer{code}) {
        case CoOffer::DrawOffered:
            // The answer comes back through okCallback or cancelCallback under this tag.
            return askConfirmation("Đối phương muốn hòa. Bạn có đồng ý không ?", OFFERDRAW_TYPE,
                                   QuestionOf::Hand);
        case CoOffer::DrawAgreed: return showToast("Hai đối thủ đã bắt tay nhau đồng ý hòa");
        case CoOffer::DrawRefused: return showToast("Đối phương đã từ chối hòa");
        default: return;
    }
}

void CoBitmapTable::onPingReceive(int hash) {
    // Outside a game the hash is not compared, so a differing board causes no resync there.
    if (getGameLogic().notInGameProgress()) return;
    if (!checkHashCode(hash)) requestTableState();
}

bool CoBitmapTable::checkHashCode(int hash) const {
    return getBoardPosition().checkHashCode(hash, mirrored_);
}

void CoBitmapTable::onContinueGame() {
    GameBitmapTable::onContinueGame();
    // Puts the pieces back to the opening and drops any selection, still using the mirroring of
    // the last game.
    resetCcPieces();
    getGameLogic().updatePlayersStatusSprite();
}

void CoBitmapTable::removeOtherItemsFromTable() {
    unselectPiece();
    hideLastMoveSprite();
    drawBanner_->setVisible(false);
}

}  // namespace pelvaro
