#pragma once

#include "sidegames/soccer/IMainSoccerView.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class FootballStatisticScreen;
class SoccerScreen;

/// Soccer prediction: the browser and the statistics, one shown at a time. It alone hears the server, and
/// hands each soccer answer to the panel that reads it.
class MainSoccerScreen : public EventScene, public IMainSoccerView {
public:
    MainSoccerScreen();
    static Ref<Scene> scene();

    std::string screenName() const override { return "MainSoccerScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    /// The back key: the shown panel's back.
    void backCallback() override;
    void backCallback(Node* sender) override;
    void statisticCallback() override;

    SoccerScreen& getBrowser() const { return *browser_; }
    FootballStatisticScreen& getStatistics() const { return *statistics_; }

protected:
    void onEnterTransitionDidFinish() override;

private:
    void show(Ref<Node> panel);

    Ref<SoccerScreen> browser_;
    Ref<FootballStatisticScreen> statistics_;
};

}  // namespace pelvaro
