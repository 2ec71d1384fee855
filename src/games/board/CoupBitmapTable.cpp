/*
 * Adds covered pieces and a row of captured ones to the common table. A reset covers all but the
 * kings, and each is turned when its real kind arrives. With the reveal rule on, a piece that the
 * local side takes joins takenList_ and slides to the row under the board. The rule's label shares
 * that row, so changes to the list are followed by updateRuleLabel.
 */
#include "games/board/CoupBitmapTable.h"

#include "games/board/CoSettingDialog.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

constexpr Color kRuleColor{251, 215, 132};
constexpr int kTakenZ = 10;

}  // namespace

void CoupBitmapTable::init() {
    CoBitmapTable::init();
    const CoBoardGeometry& board = getGeometry();
    // In the rule's row, which they take while they are there.
    takenSize_ = board.takenWidth() / board.WIDTH;
    // Leaves a gap of a twentieth of a piece between neighbours.
    spacing_ = 1.05f * board.takenWidth();
    centreX_ = ui::width(0.5f);
    listY_ = board.ruleY();
    ruleLabel_ = ui::label(*this, "", ui::height(0.05f)).color(kRuleColor).at(ui::width(0.5f), board.ruleY());
    // The toasts stand in the rule's row, most of them about the rule.
    getToast().setShownListener([this](bool) { updateRuleLabel(); });
    updateRuleText();
    resetCcPieces();
}

bool CoupBitmapTable::dispatch(CoEvent type, BufferReader& in) {
    switch (type) {
        case CoEvent::RealKind: {
            // Read on its own line because C++ does not fix the order in which arguments are
            // evaluated, and the index comes before the kind.
            const int index = in.readByte();
            return onRealTypeReturn(index, in.readByte());
        }
        case CoEvent::Rule: onChessRuleReturn(in.readByte()); return true;
        default: return CoBitmapTable::dispatch(type, in);
    }
}

void CoupBitmapTable::readGameSync(BufferReader& in) {
    // The rule byte leads the sync, in a game or not, and has to be set before
    // updateTakenListWhenSyn asks isRuleOn.
    setRule(in.readByte());
    showToast("Luật chơi: " + ruleName(getRule()));
    updateRuleText();
    std::optional<int> turnTimeLeft;
    if (!getGameLogic().notInGameProgress()) {
        turnTimeLeft = readSyncBlocks(in);
        updateTakenListWhenSyn();
    }
    finishSync(turnTimeLeft);
}

void CoupBitmapTable::onChessRuleReturn(std::int8_t rule) {
    setRule(rule);
    showToast("Chủ bàn đổi luật thành: " + ruleName(rule));
    updateRuleText();
}

void CoupBitmapTable::updateRuleText() {
    ruleLabel_->setString(isRuleOn() ? "Có lật quân ăn" : "Không lật quân ăn");
}

void CoupBitmapTable::updateRuleLabel() {
    // The label is null until init has made it; a call before that does nothing.
    if (ruleLabel_) ruleLabel_->setVisible(takenList_.empty() && !getToast().isVisible());
}

bool CoupBitmapTable::onRealTypeReturn(int index, int kind) {
    if (!isPieceIndex(index) || !isKind(kind)) return false;
    // On a mirrored table the halves of the list trade places: 5 becomes 21, and 21 becomes (21 +
    // 16) % 32 = 5.
    if (isMirrored()) index = (index + kSidePieceCount) % kPieceCount;
    CotuongBimapPiece& turned = piece(index);
    turned.setValue(static_cast<std::int8_t>(kind));
    turned.faceUp();
    return true;
}

void CoupBitmapTable::showCoSettingDialog() {
    const bool owner = getMyStatus() == SeatStatus::Owner && getGameLogic().notInGameProgress();
    auto dialog = CoSettingDialog::create(owner);
    if (owner) dialog->setRule(getTableBetMoney(), getRule());
    showDialog(dialog);
}

void CoupBitmapTable::resetCcPieces() {
    CoBitmapTable::resetCcPieces();
    for (int index = 0; index < kPieceCount; ++index) {
        CotuongBimapPiece& hidden = piece(index);
        // setFaceDown changes only the flag, so setPic has to follow before the back is seen.
        hidden.setFaceDown(hidden.getKind() != static_cast<std::int8_t>(PieceKind::Vua));
        hidden.setPic();
    }
}

void CoupBitmapTable::animateTakePiece() {
    if (getCapturedIndex() < 0) return;
    // A capture counts as mine when the side to move is no longer 0, so this relies on the turn
    // having passed on already.
    const bool mine = isRuleOn() && getMySide() == 0 && getSideToMove() != 0;
    if (!mine) return CoBitmapTable::animateTakePiece();
    CotuongBimapPiece& taken = piece(getCapturedIndex());
    taken.setZOrder(kTakenZ);
    taken.setSizeFactor(takenSize_);
    // A full row gives up its oldest piece. Its slide is stopped first, or it would go on after
    // reposition and bring the piece back.
    if (takenList_.size() >= kTakenListLimit) {
        takenList_.front()->cancelMove();
        takenList_.front()->reposition();
        takenList_.erase(takenList_.begin());
    }
    takenList_.push_back(refOf(&taken));
    updateRuleLabel();
    placeTakenList(true);
}

void CoupBitmapTable::removePiece() {
    CoBitmapTable::removePiece();
    // reposition puts a taken piece off the board, listed or not, so the row is laid out again
    // after the base class has done its part.
    if (isRuleOn()) placeTakenList(false);
}

Vec2 CoupBitmapTable::slotOf(std::size_t slot) const {
    const float count = static_cast<float>(takenList_.size());
    // Centres the row on centreX_: three pieces stand at -1, 0 and 1 spacings, two at -0.5 and
    // 0.5.
    return {centreX_ + (static_cast<float>(slot) - count / 2 + 0.5f) * spacing_, listY_};
}

void CoupBitmapTable::placeTakenList(bool animated) {
    for (std::size_t slot = 0; slot < takenList_.size(); ++slot) {
        CotuongBimapPiece& shown = *takenList_[slot];
        animated ? shown.moveToPosition(slotOf(slot)) : (shown.cancelMove(), shown.setPosition(slotOf(slot)));
    }
}

void CoupBitmapTable::updateTakenListWhenSyn() {
    takenList_.clear();
    const bool listed = getMySide() == 0 && isRuleOn();
    // Only the other side's half, 16 to 31, can hold my captures. They are listed by index, not by
    // time of capture, and past the limit the higher indices are left out.
    for (int index = kSidePieceCount; listed && index < kPieceCount && takenList_.size() < kTakenListLimit;
         ++index) {
        if (!piece(index).isTaken()) continue;
        piece(index).setZOrder(kTakenZ);
        piece(index).setSizeFactor(takenSize_);
        takenList_.push_back(refOf(&piece(index)));
    }
    updateRuleLabel();
    placeTakenList(false);
}

void CoupBitmapTable::removeOtherItemsFromTable() {
    CoBitmapTable::removeOtherItemsFromTable();
    takenList_.clear();
    updateRuleLabel();
}

}  // namespace pelvaro
