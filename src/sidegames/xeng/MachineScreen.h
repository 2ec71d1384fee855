#pragma once

#include <array>

#include "engine/Layer.h"
#include "sidegames/rules/XengRules.h"

namespace pelvaro {

class DigitalNumber;
class FruitCell;

/// The machine's face: a ring of 24 fruits with their lamps, the player's name, the credit and the win. It
/// runs the spin that the server's result asks for, flashes a second cell, and counts the win in.
class MachineScreen : public Layer {
public:
    MachineScreen();
    static Ref<MachineScreen> create() { return make<MachineScreen>(); }

    void setBetNumber(const xeng::Bets& bets);
    /// Starts the spin towards `result`, with `second` flashed after it unless it is negative.
    void animateRotate(int result, int second);

    void selectAllCell(bool lit);
    void selectACell(int index, bool lit);
    void selectMultiCells(bool lit, const std::vector<int>& cells);
    int caculateWinMoney(int first, int second) const;
    void updateResult();

    int getCurrentCell() const { return current_; }
    int getTotalSteps() const { return totalSteps_; }
    const DigitalNumber& getCredit() const { return *credit_; }
    const DigitalNumber& getWin() const { return *win_; }

private:
    void initRing(float c);
    void rotateTask();
    void changeSpeed();
    void processLightState();
    void animateShot();
    void shotTask();
    void animateWin();
    void winTask();
    void countMoney();
    void startIdleBlink();
    void idleBlink();
    void backToReady();

    bool idleToggle_ = false;
    int totalSteps_ = 0;
    int stepsTaken_ = 0;
    std::array<int, xeng::kRingCells> lampTimers_{};
    int stepPeriod_ = 15;
    int stepCountdown_ = 15;
    int winBlinks_ = 0;
    bool winToggle_ = false;
    int shots_ = 0;
    std::array<Ref<FruitCell>, xeng::kRingCells> cells_;
    Ref<DigitalNumber> credit_;
    Ref<DigitalNumber> win_;
    int current_ = 3;
    int second_ = -1;
    int totalBet_ = 0;
    xeng::Bets bets_{};
};

}  // namespace pelvaro
