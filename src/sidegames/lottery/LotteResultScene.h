#pragma once

#include <array>

#include "ui/kit/CMController.h"
#include "ui/kit/CMDialog.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

class Label;
class MenuItemImage;
class ScrollView;
struct LotteResult;
namespace HMQCommon {
class CMLabelTTF;
}

/// One day's results of the northern lottery draw: the prizes, and which units digits came under each tens
/// digit. The player moves from day to day or picks a date.
class LotteResultScene : public EventScene,
                         public HMQCommon::CMDialogEventListener,
                         public HMQCommon::CMTouchEventListener {
public:
    static constexpr int kPrizes = 8;

    LotteResultScene();
    static Ref<Scene> scene();

    std::string screenName() const override { return "LotteResultScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

    void todayCallback();
    void previousCallback();
    void nextCallback();
    void selectDateCallback();
    void onTouch(Node* node, const Touch& touch) override;
    void onDialogClose(HMQCommon::CMDialog& dialog) override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    void initNavigation();
    void initScrollView();
    float addPrizeRows(Node& content, float top);
    float addTailTables(Node& content, float top);
    void requestDay(std::int64_t millis);
    void requestLatest();
    void showResult(const LotteResult& result);

    float band_;
    float icon_;
    float font_;
    float rowHeight_;
    float rowFont_;
    /// Seconds since 1970.
    std::int64_t shownDate_;
    /// The latest draw that the server has shown; 0 before the first.
    std::int64_t newestDate_ = 0;
    Ref<HMQCommon::CMLabelTTF> dateLabel_;
    Ref<MenuItemImage> next_;
    std::array<Ref<Label>, kPrizes> prizes_;
    std::array<Ref<Label>, 10> tails_;
};

}  // namespace pelvaro
