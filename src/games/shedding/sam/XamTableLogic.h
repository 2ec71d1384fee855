#pragma once

#include "games/shedding/climbing/ClimbingTableLogic.h"
#include "games/shedding/sam/XamBitmapPlayer.h"

namespace pelvaro {

/// Who declared Sâm after the deal, and how many have answered.
struct XamDeclaration {
    int declarationAnswers = 0;
    Seat declarerSeat = kNoSeat;
};

/// The model of a hand of Sâm: the declaration, then a turn like Tiến lên's, which the first player to go out
/// ends. The client reckons the money of the end of the hand itself.
class XamTableLogic : public LogicWithSeats<XamBitmapPlayer, ClimbingTableLogic> {
public:
    XamTableLogic();

    const XamDeclaration& declaration() const { return declaration_; }
    void restoreDeclaration(const XamDeclaration& declaration) { declaration_ = declaration; }
    XamBitmapPlayer* getDeclarer() const { return getPlayer(declaration_.declarerSeat); }

    // The run of a hand (XamTableLogic.cpp).

    void initGameLogic() override;
    /// A declarer leads.
    void updateStateWhenBaoXam(Seat seat, bool declares);
    bool allPlayersBaoXam() const { return declaration_.declarationAnswers >= getNumberOfReadyPlayers(); }
    /// Whether that play ends the hand: it was the player's last, or it beat the declarer.
    bool updateStateWhenDiscard(const BaseCardSuite& cards);
    /// The last play ended the hand; its results are still to come.
    bool isHandOver() const { return handOver_; }
    bool allPlayerLeaveTurn() const { return turn().passCount >= getNumberOfReadyPlayers() - 1; }

    // Money (XamSettlement.cpp). Afterwards each seat's current change is what that one settlement did to it.

    bool processSlash() override;
    /// Every other player pays `winner`; `payer`, when there is one, pays for all of them.
    void updateMoneyAfterFinishGame(XamBitmapPlayer& winner, XamBitmapPlayer* payer);
    /// Who went out on 2s pays the others for the cards they had played; false when that is not the case.
    bool processThoi2(XamBitmapPlayer& winner);
    /// The declarer pays the one who stopped him.
    void updateMoneyWhenDenXam(XamBitmapPlayer& blocker);
    void updateMoneyWhenLeaveWhenGameInProgress(XamBitmapPlayer& leaver, int amount);

private:
    XamDeclaration declaration_;
    bool handOver_ = false;
};

}  // namespace pelvaro
