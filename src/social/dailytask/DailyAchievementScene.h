#pragma once

#include <vector>

#include "ui/screen/EventScene.h"

namespace pelvaro {

class TableView;

/// One of the day's tasks.
struct DailyAchievement {
    std::int8_t taskId = 0;
    int reward = 0;
    int target = 0;
    int progress = 0;
    bool claimed = false;
    std::string description;

    /// Progress comes before the target here, though the server sends the target first.
    static DailyAchievement create(std::int8_t taskId, int reward, int progress, int target, bool claimed,
                                   std::string description) {
        return {taskId, reward, target, progress, claimed, std::move(description)};
    }
    bool isDone() const { return progress >= target; }
};

/// Claims a task's reward for its row.
class IAchivementView : public virtual Tracked {
public:
    virtual void claim(int /*index*/) {}
};

/// The state at the right end of a task's row: in progress, a claim button, or done.
class AchivementTableCell : public Node {
public:
    AchivementTableCell(const Weak<IAchivementView>& view, const DailyAchievement& task, int index);
};

/// "Nhiệm vụ hàng ngày": the day's tasks, their rewards and progress, and the claim of a finished one.
class DailyAchievementScene : public EventScene, public IAchivementView {
public:
    explicit DailyAchievementScene(bool fromMain);
    static Ref<Scene> scene(bool fromMain) { return make<DailyAchievementScene>(fromMain); }

    std::string screenName() const override { return "DailyAchievementScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;
    void claim(int index) override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    void onListReturn(BufferReader& in);
    void onClaimReturn(BufferReader& in);
    /// `keepPlace` leaves the list scrolled where it was.
    void reload(bool keepPlace = false);
    Ref<Node> makeRow(const DailyAchievement& task, int index);

    bool fromMain_;
    std::vector<DailyAchievement> tasks_;
    Ref<TableView> list_;
};

}  // namespace pelvaro
