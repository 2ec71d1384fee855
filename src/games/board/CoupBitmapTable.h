#pragma once

#include "games/board/CoBitmapTable.h"

namespace pelvaro {

/// The table of Cờ úp: every piece but the kings starts face down, and is turned up when the server names
/// what it is. While the owner's rule says so, the pieces that I take are lined up below the board.
class CoupBitmapTable : public CoBitmapTable {
public:
    static constexpr int kTakenListLimit = 8;

    static Ref<Scene> scene() { return createTable<CoupBitmapTable>(); }
    void init() override;

    const std::vector<Ref<CotuongBimapPiece>>& getTakenList() const { return takenList_; }
    const Label& getRuleLabel() const { return *ruleLabel_; }

protected:
    std::unique_ptr<GameTableLogic> createLogic() override { return std::make_unique<CoupTableLogic>(); }
    bool hasHiddenPieces() const override { return true; }
    bool dispatch(CoEvent type, BufferReader& in) override;
    void readGameSync(BufferReader& in) override;
    void showCoSettingDialog() override;
    void resetCcPieces() override;
    void removePiece() override;
    void animateTakePiece() override;
    void removeOtherItemsFromTable() override;

private:
    void updateRuleText();
    /// The rule stands under the board unless my captures or a toast take its place.
    void updateRuleLabel();
    void updateTakenListWhenSyn();
    void onChessRuleReturn(std::int8_t rule);
    bool onRealTypeReturn(int index, int kind);
    bool isRuleOn() const { return getRule() == static_cast<std::int8_t>(CoRule::RevealCaptures); }
    Vec2 slotOf(std::size_t slot) const;
    /// At once, or in 0.3 s.
    void placeTakenList(bool animated);

    /// Of a piece on the board.
    float takenSize_ = 1;
    float spacing_ = 0;
    float centreX_ = 0;
    float listY_ = 0;
    Ref<Label> ruleLabel_;
    /// Oldest first.
    std::vector<Ref<CotuongBimapPiece>> takenList_;
};

}  // namespace pelvaro
