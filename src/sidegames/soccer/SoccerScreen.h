/*
 * Declares the panel that holds a bet while it is put together: the list on show, the coupon, the
 * stake and the total ratio. Its public methods are the inputs, from the server's answers, the
 * buttons, the odds list, the coupon and the dialogs, and the private ones bring the display in
 * line with them. It refers to its screen without owning it, so the screen must outlive it.
 */
#pragma once

#include "engine/Layer.h"
#include "sidegames/soccer/CuocLayer.h"
#include "sidegames/soccer/KeoLayer.h"
#include "ui/Listeners.h"

namespace pelvaro {

class BaseScene;
class BitmapToast;
class BufferReader;
class CommonButton;
class GiaiDauLayer;
class IMainSoccerView;
class Label;
class MenuItemImage;
class Sprite;
namespace HMQCommon {
class CMEditBox;
}

/// The soccer browser: the tournaments with the featured matches, a tournament's matches, and a match's
/// odds; beside the last two, the coupon with its stake and the button that bets it.
class SoccerScreen : public Layer, public ISelectKeoView, public IRemoveKeoView, public IConfirmDialogView {
public:
    // kWaiting lasts until the first list is shown; the back key then leaves at once.
    enum State { kWaiting = 0, kTournaments = 1, kMatches = 2, kOdds = 3 };
    // Goes out with a dialog and comes back to okCallback() as its tag.
    enum Question { kLeaveQuestion = 1, kLiveScoreQuestion = 2, kBetQuestion = 3, kRulesQuestion = 4 };

    SoccerScreen(BaseScene& screen, Weak<IMainSoccerView> host);

    // The answers, each read after its sub-type.
    void getAllGiaidaus(BufferReader& in);
    void getAllTranDaus(BufferReader& in);
    void getAllKeos(BufferReader& in);
    void getBettingResult(BufferReader& in);

    void backCallback();
    void selectKeo(int keoId, float ratio, bool selected) override;
    void removeKeo(int matchId, int keoId) override;
    void okCallback(int tag) override;

    void betCallback();
    void livescoreCallback();
    void ruleCallback();
    void thongkeCallback();

    State getState() const { return state_; }
    CuocLayer& getCoupon() const { return *coupon_; }
    HMQCommon::CMEditBox& getStakeBox() const { return *stakeBox_; }
    float getTylechung() const { return tylechung_; }

private:
    void initHeaderButton();
    void initCoupon();
    void showContent(Ref<Node> content, State state, const std::string& title);
    void showTournaments();
    void setCuocVisible(bool visible);
    void setTylechung(float ratio);
    void setTienthang();
    void showToast(const std::string& text);
    void ask(const std::string& text, Question tag);

    BaseScene& screen_;
    // Weak, because the host holds this panel and a strong reference would keep both alive; it is
    // tested before use.
    Weak<IMainSoccerView> host_;
    float itemWidth_;
    float headerHeight_;
    Ref<Sprite> headerBg_;
    Ref<Label> title_;
    Ref<MenuItemImage> statisticsItem_;
    Ref<MenuItemImage> liveScoreItem_;
    Ref<MenuItemImage> rulesItem_;

    Ref<CuocLayer> coupon_;
    Ref<HMQCommon::CMEditBox> stakeBox_;
    Ref<Label> ratioCaption_;
    Ref<Label> ratioValue_;
    Ref<Label> winCaption_;
    Ref<Label> winValue_;
    Ref<CommonButton> betButton_;
    Ref<BitmapToast> toast_;
    // The ratio as shown, set by setTylechung() and read for the possible win.
    float tylechung_ = 0;

    // Kept while other lists are shown, so going back to the tournaments needs no new request.
    Ref<GiaiDauLayer> tournaments_;
    State state_ = kWaiting;
};

}  // namespace pelvaro
