/*
 * Asks the server for the daily tasks once the scene's transition is over, keeps them in tasks_
 * and builds a table row for each. A row's button calls claim() with the row's index, which sends
 * the task's id. The answer brings the bonus and the task's new state, and the rows are built
 * anew. The busy indicator shows from each request to its answer.
 */
#include "social/dailytask/DailyAchievementScene.h"

#include <fmt/format.h>

#include "core/net/requests/SocialRequests.h"
#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/FacebookLog.h"
#include "core/platform/FacebookService.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "engine/TableView.h"
#include "lobby/Rows.h"
#include "ui/Ui.h"

namespace pelvaro {
namespace {

// A row takes a sixth of the screen's height and the list 0.875 of it, so 5.25 rows are in view at
// once.
constexpr int kRowsPerScreen = 6;
constexpr int kAdvertPlacement = 4;

Size rowSize() {
    return {ui::width(), ui::height() / kRowsPerScreen};
}

// The reads go into locals because C++ leaves the order of evaluating call arguments open, while
// the fields must be read in wire order. The target comes before the progress on the wire, but
// after it in create().
DailyAchievement readTask(BufferReader& in) {
    const std::int8_t taskId = in.readByte();
    const int reward = in.readInt32();
    const int target = in.readInt32();
    const int progress = in.readInt32();
    const bool claimed = in.readByte() == 1;
    return DailyAchievement::create(taskId, reward, progress, target, claimed, in.readString());
}

}  // namespace

// The button holds the view weakly and checks it, so a press after the view is gone does nothing.
// The index is the task's place in tasks_, so the rows must be rebuilt when that list is replaced.
AchivementTableCell::AchivementTableCell(const Weak<IAchivementView>& view, const DailyAchievement& task,
                                         int index) {
    setTag(index);
    const float font = ui::height(0.05f);
    if (!task.isDone()) {
        ui::label(*this, "Đang thực hiện", font).color({106, 222, 255}).anchor(1, 0.5f);
    } else if (!task.claimed) {
        add(CommonButton::create("Nhận thưởng", [view, index] {
            if (view) view->claim(index);
        })).anchor(1, 0.5f);
    } else {
        ui::label(*this, "Đã hoàn thành", font).color({120, 230, 120}).anchor(1, 0.5f);
    }
}

DailyAchievementScene::DailyAchievementScene(bool fromMain) : fromMain_(fromMain) {
    ui::backdrop(*this);
    addHeader("Nhiệm vụ hàng ngày");
    // Down to the window's edge: no advert takes the strip under it, and a row cut off in mid-screen looks
    // broken rather than scrollable.
    list_ = add(TableView::create({ui::width(), ui::height(0.875f)})).at(0, 0);
    getToast().setPosition(ui::point(0.5f, 0.8f));
    FacebookLog::logEvent("switchscreen", "screenName", "nhiemvuhangngay");
}

void DailyAchievementScene::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    showBusy();
    send<GetDailyAchievementListCommand>();
    FacebookService::showFacebookAds(kAdvertPlacement, 50, 70);
}

int DailyAchievementScene::onCustomEvent(const QZEvent& event) {
    EventScene::onCustomEvent(event);
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::DailyAchievementList: onListReturn(in); break;
        case Event::DailyAchievementBonus: onClaimReturn(in); break;
        default: break;
    }
    return 1;
}

void DailyAchievementScene::onListReturn(BufferReader& in) {
    const int count = in.readByte();
    tasks_ = readList(in, count, readTask);
    closeBusy();
    reload();
}

// An amount of zero or less changes nothing beyond closing the busy indicator. Otherwise the bonus
// is added even if the task is not in the list or its record was cut short; in those cases the old
// entry stays.
void DailyAchievementScene::onClaimReturn(BufferReader& in) {
    closeBusy();
    const std::int8_t taskId = in.readByte();
    const int amount = in.readInt32();
    if (amount <= 0) return;
    const DailyAchievement task = readTask(in);
    const auto found = std::ranges::find(tasks_, taskId, &DailyAchievement::taskId);
    if (found != tasks_.end() && !in.hasOverrun()) *found = task;
    reload(true);
    SessionManager::getInstance().getPlayer().increaseMoney(amount);
    updateMoneyUI();
    showAlertDialog(fmt::format("Bạn vừa hoàn thành nhiệm vụ và được thưởng {}$", amount));
}

// The offset is read before setCells() and put back after it, so that a claim leaves the list
// where the player had scrolled to.
void DailyAchievementScene::reload(bool keepPlace) {
    std::vector<Ref<Node>> rows;
    for (int index = 0; index < std::ssize(tasks_); ++index)
        rows.push_back(makeRow(tasks_[static_cast<std::size_t>(index)], index));
    const Vec2 offset = list_->getContentOffset();
    list_->setCells(std::move(rows), rowSize());
    if (keepPlace) list_->setContentOffset(offset);
}

Ref<Node> DailyAchievementScene::makeRow(const DailyAchievement& task, int index) {
    const auto [width, h] = rowSize();
    const float icon = 0.5f * h;
    const float font = 0.2f * h;
    auto row = Node::create();
    row->setContentSize(rowSize());
    row->setTag(index);
    ui::picture(*row, "daily_task_close.png").fitWidth(icon).at(icon, icon);
    const float textLeft = 1.8f * icon;
    ui::label(*row, task.description, font).maxWidth(0.6f * width).anchor(0, 0.5f).at(textLeft, 0.74f * h);
    ui::label(*row, fmt::format("Mức thưởng: {}$", task.reward), 0.85f * font)
        .color(colors::kYellow)
        .anchor(0, 0.5f)
        .at(textLeft, 0.45f * h);
    ui::label(*row, fmt::format("Đã thực hiện: {} / {}", task.progress, task.target), 0.85f * font)
        .anchor(0, 0.5f)
        .at(textLeft, 0.2f * h);
    lobby::addSeparator(*row, width);
    row->add(make<AchivementTableCell>(Weak<IAchivementView>(this), task, index))
        .at(ui::width(0.95f), 0.5f * h);
    return row;
}

// The id is sent rather than the index, and onClaimReturn() looks the task up by it, so the answer
// does not depend on the order of the list.
void DailyAchievementScene::claim(int index) {
    if (index < 0 || index >= std::ssize(tasks_)) return;
    showBusy();
    send<RequestDailyAchievementBonusCommand>(tasks_[static_cast<std::size_t>(index)].taskId);
}

// Events are stopped before the switch, so that a late answer is not handled by a scene being
// left.
void DailyAchievementScene::backCallback() {
    stopReceivingEvents();
    if (fromMain_)
        SwitchScene::switchBackToMainScreen(SwitchScene::kGamesPanel);
    else
        SwitchScene::switchBackToFreeGoldScreen();
}

}  // namespace pelvaro
