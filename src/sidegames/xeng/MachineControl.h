#pragma once

#include <array>

#include "engine/Layer.h"
#include "sidegames/rules/XengRules.h"
#include "ui/kit/CMController.h"

namespace pelvaro {

class BaseScene;
class BetButton;
class BitmapToast;
class DigitalNumber;
class MachineScreen;
namespace HMQCommon {
class CMButton;
}

/// The fruit machine's control bar: a bet slot for each fruit with its payout, counter and button, and the
/// buttons to clear, raise every bet, start and leave. Laid out turned a quarter, as the machine is.
class MachineControl : public Layer, public HMQCommon::CMTouchEventListener {
public:
    MachineControl(BaseScene& screen, BitmapToast& toast);
    static Ref<MachineControl> create(BaseScene& screen, BitmapToast& toast) {
        return make<MachineControl>(screen, toast);
    }

    void setView(MachineScreen* face) { face_ = face; }
    void clearBet();
    void addAll();
    const xeng::Bets& getBetNumber();
    bool enoughMoney() const;
    bool hasBet() const;
    void startRotate();
    bool canAddBet() const;
    void onTouch(Node* node, const Touch& touch) override;

    int getCounter(int slot) const;

private:
    void initFruitBar();
    void initButtonBar();
    void initSystemButtons();
    void onBetPress(int slot, bool tapped);
    void handOverBets();

    Weak<BaseScene> screen_;
    Weak<BitmapToast> toast_;
    Weak<MachineScreen> face_;
    std::array<Ref<DigitalNumber>, xeng::kFruits> counters_;
    std::array<Ref<BetButton>, xeng::kFruits> buttons_;
    xeng::Bets bets_{};
    Ref<HMQCommon::CMButton> clearButton_, addAllButton_, startButton_, leaveButton_;
};

}  // namespace pelvaro
