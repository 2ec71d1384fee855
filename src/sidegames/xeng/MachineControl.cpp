/*
 * Turns touches on the bet slots and system buttons into a set of bets, and sends them to the
 * server to start a spin. The digit counters hold the units of each slot; bets_ is worked out from
 * them and handed to the face after a change. Touches bet, clear and start only while the
 * session's fruitMachineState is Idle. startRotate() sets it to Spinning, and other parts of the
 * machine set it back.
 */
#include "sidegames/xeng/MachineControl.h"

#include "core/net/requests/SideGameRequests.h"
#include "core/session/SessionManager.h"
#include "engine/Audio.h"
#include "sidegames/xeng/BetButton.h"
#include "sidegames/xeng/DigitalNumber.h"
#include "sidegames/xeng/FruitCell.h"
#include "sidegames/xeng/MachineScreen.h"
#include "ui/Layout.h"
#include "ui/kit/CMButton.h"
#include "ui/screen/BaseScene.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

constexpr float kTurned = -90;
constexpr float kToastSeconds = 4;

SessionManager& session() {
    return SessionManager::getInstance();
}

bool isReady() {
    return session().fruitMachineState == SessionState::FruitMachineState::Idle;
}

void click() {
    Audio::getInstance().playEffect("xeng_click.mp3");
}

}  // namespace

MachineControl::MachineControl(BaseScene& screen, BitmapToast& toast) : screen_(&screen), toast_(&toast) {
    initFruitBar();
    initButtonBar();
    initSystemButtons();
    // The state lives in the session and outlasts this bar, so a new bar resets what an earlier
    // one may have left.
    session().fruitMachineState = SessionState::FruitMachineState::Idle;
}

void MachineControl::initFruitBar() {
    const float a = ui::height(0.1f);
    for (int slot = 0; slot < xeng::kFruits; ++slot) {
        const float y = a * slot + a / 2;
        const int fruit = xeng::betSlotFruit[slot];
        ui::picture(*this, "rate_bg" + std::to_string(xeng::betSlotBackground[slot]) + ".png")
            .fitWidth(a)
            .rotate(kTurned)
            .at(0, y);
        ui::label(*this, std::to_string(xeng::fruitPayout[fruit]), 0.6f * a, Face::Heavy)
            .maxWidth(0.9f * a)
            .rotate(kTurned)
            .at(0, y)
            .z(1);
        ui::picture(*this, FruitCell::getFruitFileName(fruit)).fitWidth(a).rotate(kTurned).at(0.75f * a, y);
    }
}

void MachineControl::initButtonBar() {
    const float a = ui::height(0.1f);
    for (int slot = 0; slot < xeng::kFruits; ++slot) {
        counters_[slot] =
            add(DigitalNumber::create(2, 0.4f * a)).rotate(kTurned).at(1.6f * a, 0.3f * a + a * slot);
        buttons_[slot] =
            add(BetButton::create([this](int pressed, bool tapped) { onBetPress(pressed, tapped); }, a, slot))
                .rotate(kTurned)
                .at(2.4f * a, 0.5f * a + a * slot);
    }
}

void MachineControl::initSystemButtons() {
    const float h = ui::height();
    const auto button = [&](const char* caption, float y) {
        auto made = HMQCommon::CMButton::create(caption);
        made->setEventListener(this);
        const float width = made->getContentSize().width;
        // A button without a width keeps scale 1 instead of dividing by zero.
        return add(made).scale(width > 0 ? 0.25f * h / width : 1).rotate(kTurned).at(0.4f * h, y * h).get();
    };
    leaveButton_ = refOf(button("Thoát", 0.125f));
    clearButton_ = refOf(button("Xóa hết", 0.375f));
    addAllButton_ = refOf(button("Tăng hết", 0.625f));
    startButton_ = refOf(button("Bắt đầu", 0.875f));
}

// Leaving comes before the state check, so it works during a spin too.
void MachineControl::onTouch(Node* node, const Touch& /*touch*/) {
    if (node == leaveButton_.get()) {
        if (screen_) screen_->backCallback();
        return;
    }
    if (!isReady()) return;
    click();
    if (node == clearButton_.get()) clearBet();
    if (node == addAllButton_.get()) addAll();
    if (node == startButton_.get()) startRotate();
}

// bets_ is the set last worked out from the counters, so a changed counter counts here only after
// handOverBets().
bool MachineControl::canAddBet() const {
    return isReady() && session().getPlayer().money - xeng::totalBet(bets_) >= xeng::kUnitPrice;
}

// At kMaxUnits a plain tap takes the slot back to 0, while a held button and addAll(), which pass
// tapped as false, leave it full.
void MachineControl::onBetPress(int slot, bool tapped) {
    if (slot < 0 || slot >= xeng::kFruits || !canAddBet()) return;
    DigitalNumber& counter = *counters_[slot];
    if (counter.getValue() < xeng::kMaxUnits)
        counter.increaseValue(1);
    else if (tapped)
        counter.setValue(0);
    handOverBets();
}

void MachineControl::clearBet() {
    for (const auto& counter : counters_) counter->setValue(0);
    handOverBets();
}

// Each press hands the bets over before the next slot is checked. With money for three more units
// and no slot full, slots 0 to 2 gain one each and the others none.
void MachineControl::addAll() {
    for (int slot = 0; slot < xeng::kFruits; ++slot) onBetPress(slot, false);
}

int MachineControl::getCounter(int slot) const {
    return counters_[slot]->getValue();
}

const xeng::Bets& MachineControl::getBetNumber() {
    std::array<int, xeng::kFruits> values{};
    for (int slot = 0; slot < xeng::kFruits; ++slot) values[slot] = counters_[slot]->getValue();
    bets_ = xeng::betsFromSlots(values);
    return bets_;
}

void MachineControl::handOverBets() {
    getBetNumber();
    if (face_) face_->setBetNumber(bets_);
}

bool MachineControl::enoughMoney() const {
    return session().getPlayer().money >= xeng::totalBet(bets_);
}

bool MachineControl::hasBet() const {
    return xeng::totalBet(bets_) > 0;
}

// The bets are read afresh, then checked against the money and for being empty. Either failure
// sends nothing and leaves the state Idle; too little money also clears the counters.
void MachineControl::startRotate() {
    if (!isReady()) return;
    getBetNumber();
    if (!enoughMoney()) {
        clearBet();
        if (toast_) toast_->setText("Bạn không đủ tiền", 1, kToastSeconds);
        return;
    }
    if (!hasBet()) {
        if (toast_) toast_->setText("Bạn chưa đặt cửa thắng", 1, kToastSeconds);
        return;
    }
    // Set before the command goes out, so that a second touch on the start button finds the
    // machine not ready and sends nothing.
    session().fruitMachineState = SessionState::FruitMachineState::Spinning;
    if (screen_) screen_->showBusy();
    handOverBets();
    send<StartFruitMachineCommand>(bets_);
}

}  // namespace pelvaro
