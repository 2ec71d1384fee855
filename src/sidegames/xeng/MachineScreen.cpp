/*
 * Plays a spin as a chain of timers, each of which stops itself before the next stage: "spin"
 * walks the lit cell round the ring, "shot" flashes a second cell if there is one, "win" blinks
 * the winning cells and "count" moves the win into the credit. current_ and second_ carry the
 * outcome through the chain. The session's state returns to Idle at its end, and "idle" blinks the
 * last cells until the next spin.
 */
#include "sidegames/xeng/MachineScreen.h"

#include "core/session/SessionManager.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "sidegames/xeng/DigitalNumber.h"
#include "sidegames/xeng/FruitCell.h"
#include "ui/Layout.h"
#include "ui/widgets/TiledSprite.h"

namespace pelvaro {
namespace {

constexpr float kTurned = -90;
constexpr int kFirstPeriod = 15;
/// Ticks that a passed cell's lamp stays on.
constexpr int kLampTrail = 10;
constexpr int kShots = 4;
constexpr int kWinBlinks = 6;

constexpr float kSpinTick = 0.03f;
constexpr float kShotTick = 0.4f;
constexpr float kWinTick = 0.25f;
constexpr float kCountTick = 0.02f;
constexpr float kIdleTick = 0.4f;

void play(const char* sound) {
    Audio::getInstance().playEffect(sound);
}

Player& player() {
    return SessionManager::getInstance().getPlayer();
}

}  // namespace

MachineScreen::MachineScreen() {
    const float h = ui::height();
    const float c = 0.14f * h;
    ui::picture(*this, "xeng_center.png").fitWidth(5 * c).rotate(kTurned).at(3 * c, 3 * c);
    initRing(c);
    ui::label(*this, player().getName(), 0.08f * h, Face::Bold).rotate(kTurned).at(2 * c, 3 * c).z(2);
    credit_ = add(DigitalNumber::create(10, 0.03f * h)).rotate(kTurned).at(3.3f * c, 2 * c).z(2);
    credit_->setValue(player().money);
    win_ = add(DigitalNumber::create(10, 0.03f * h)).rotate(kTurned).at(4.1f * c, 2 * c).z(2);
    startIdleBlink();
}

// Each side has six cells and starts at a corner: cell 8 is on side 1 with k = 2, so it stands at
// (2c, 6c). The lamp is placed after its cell because setLightPosition() works from the cell's
// position.
void MachineScreen::initRing(float c) {
    const int size = static_cast<int>(c);
    for (int cell = 0; cell < xeng::kRingCells; ++cell) {
        const int side = cell / 6;
        const float k = static_cast<float>(cell % 6);
        const Vec2 places[] = {{0, k * c}, {k * c, 6 * c}, {6 * c, (6 - k) * c}, {(6 - k) * c, 0}};
        cells_[cell] = add(FruitCell::create(xeng::ringCellFruit[cell], size)).at(places[side]);
        cells_[cell]->setLightPosition(xeng::ringCellLightPosition[cell]);
        addChild(cells_[cell]->getLight(), 1);  // the lamps lie over every cell
    }
}

void MachineScreen::setBetNumber(const xeng::Bets& bets) {
    bets_ = bets;
    totalBet_ = xeng::totalBet(bets);
    credit_->setValue(player().money - totalBet_);
}

int MachineScreen::caculateWinMoney(int first, int second) const {
    return xeng::winOf(bets_, first, second);
}

void MachineScreen::selectAllCell(bool lit) {
    for (const auto& cell : cells_) {
        cell->selectCell(lit);
        cell->selectLight(lit);
    }
}

// With `lit` false the picture is inverted: the whole ring lights up and this cell goes dark,
// which winTask() uses to blink.
void MachineScreen::selectACell(int index, bool lit) {
    current_ = index;
    selectAllCell(!lit);
    cells_[index]->selectCell(lit);
    cells_[index]->selectLight(lit);
}

void MachineScreen::selectMultiCells(bool lit, const std::vector<int>& cells) {
    selectAllCell(!lit);
    for (const int cell : cells) {
        if (!xeng::isRingCell(cell)) continue;
        cells_[cell]->selectCell(lit);
        cells_[cell]->selectLight(lit);
    }
}

void MachineScreen::updateResult() {
    win_->setValue(caculateWinMoney(current_, second_));
}

void MachineScreen::animateRotate(int result, int second) {
    // The money changes at once; the counters show it only when the spin is over.
    player().increaseMoney(caculateWinMoney(result, second) - totalBet_);
    second_ = second;
    totalSteps_ = xeng::stepsOf(current_, result);
    lampTimers_ = {};
    stepsTaken_ = 0;
    stepPeriod_ = stepCountdown_ = kFirstPeriod;
    unschedule("idle");
    schedule("spin", kSpinTick, [this] { rotateTask(); });
}

// A step is taken when the countdown runs out. After the last step one more full period passes
// before the shot, so the light rests on its final cell for a while.
void MachineScreen::rotateTask() {
    if (--stepCountdown_ <= 0) {
        if (stepsTaken_ >= totalSteps_) {
            unschedule("spin");
            return animateShot();
        }
        play("xeng_spin.mp3");
        selectACell((current_ + 1) % xeng::kRingCells, true);
        lampTimers_[current_] = kLampTrail;
        changeSpeed();
    }
    processLightState();
}

// Steps 1 to 14 shorten the wait from 14 ticks to 1, the middle steps keep it at 1, and the last
// ones add 2 each. With totalSteps_ at 60, steps 46 to 60 raise it from 1 to 31.
void MachineScreen::changeSpeed() {
    ++stepsTaken_;
    if (stepsTaken_ <= kFirstPeriod - 1)
        stepPeriod_ = kFirstPeriod - stepsTaken_;
    else if (stepsTaken_ >= totalSteps_ - (kFirstPeriod - 1))
        stepPeriod_ += 2;
    stepCountdown_ = stepPeriod_;
}

// Has to run after the step of the same tick: selectACell() puts out the other lamps, and this
// relights those whose timer still runs, which makes the trail.
void MachineScreen::processLightState() {
    for (int cell = 0; cell < xeng::kRingCells; ++cell) {
        if (--lampTimers_[cell] > 0)
            cells_[cell]->selectLight(true);
        else if (cell != current_)
            cells_[cell]->selectLight(false);
    }
}

void MachineScreen::animateShot() {
    if (second_ < 0) {
        updateResult();
        return animateWin();
    }
    shots_ = 0;
    schedule("shot", kShotTick, [this] { shotTask(); });
}

// The first three shots light a random cell beside the current one; the fourth settles on second_.
void MachineScreen::shotTask() {
    play("xeng_spin.mp3");
    ++shots_;
    const int picked = shots_ < kShots ? chance::between(0, xeng::kRingCells - 1) : second_;
    selectMultiCells(true, {current_, picked});
    if (shots_ < kShots) return;
    play("xeng_shot.mp3");
    unschedule("shot");
    updateResult();
    animateWin();
}

// Without a win the machine is ready at once. Otherwise it stays Spinning until countMoney() is
// done, so that no new bet resets the credit midway.
void MachineScreen::animateWin() {
    if (win_->getValue() <= 0) {
        backToReady();
        return startIdleBlink();
    }
    winBlinks_ = 0;
    winToggle_ = false;
    play("xeng_win.mp3");
    schedule("win", kWinTick, [this] { winTask(); });
}

// The toggle starts false, so the sixth and last blink leaves the winning cells lit on a dark
// ring.
void MachineScreen::winTask() {
    if (second_ < 0)
        selectACell(current_, winToggle_);
    else
        selectMultiCells(winToggle_, {current_, second_});
    winToggle_ = !winToggle_;
    if (++winBlinks_ < kWinBlinks) return;
    unschedule("win");
    startIdleBlink();
    schedule("count", kCountTick, [this] { countMoney(); });
}

// The credit starts at the money less the stake and ends level with the player's money: from 1000,
// with 200 staked and 500 won, it climbs from 800 to 1300.
void MachineScreen::countMoney() {
    const int left = win_->getValue();
    if (left <= 0) {
        unschedule("count");
        return backToReady();
    }
    play("xeng_money.mp3");
    const int step = std::min(left, xeng::countStep(left));
    win_->increaseValue(-step);
    credit_->increaseValue(step);
}

void MachineScreen::backToReady() {
    SessionManager::getInstance().fruitMachineState = SessionState::FruitMachineState::Idle;
}

void MachineScreen::startIdleBlink() {
    schedule("idle", kIdleTick, [this] { idleBlink(); });
}

void MachineScreen::idleBlink() {
    cells_[current_]->selectLight(idleToggle_);
    if (xeng::isRingCell(second_)) cells_[second_]->selectLight(idleToggle_);
    idleToggle_ = !idleToggle_;
}

}  // namespace pelvaro
