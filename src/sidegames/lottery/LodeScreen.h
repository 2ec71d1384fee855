#pragma once

#include "lobby/rooms/LobbyViews.h"
#include "ui/Listeners.h"
#include "ui/screen/EventScene.h"

namespace pelvaro {

namespace HMQCommon {
class CMButton;
}
class HeaderBar;
class PopupMenuDialog;

/// Picks which kind of lottery bet to make; 100 asks for the statistics.
class IChooseLodeType : public virtual Tracked {
public:
    static constexpr int kStatistics = 100;
    virtual void selectLodeType(int type) = 0;
};

/// "Chọn số": bets on the numbers of the daily lottery draw. It lists the nine kinds of bet, and then the
/// numbers of the chosen kind.
class LodeScreen : public EventScene,
                   public IChooseLodeType,
                   public IPopupMenuView,
                   public IConfirmDialogView {
public:
    LodeScreen();
    static Ref<Scene> scene();

    std::string screenName() const override { return "LodeScreen"; }
    void backCallback() override;
    void logoutCallback() override;
    void okCallback(int code) override;
    void selectLodeType(int type) override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    void initHeaderButton();
    void switchToChooseLodeType();
    void showContent(Ref<Node> content);
    void menuCallback();

    Ref<Node> typeList_;
    bool inType_ = false;
    HeaderBar* header_ = nullptr;
    Ref<HMQCommon::CMButton> menuButton_;
    Ref<PopupMenuDialog> popupMenu_;
};

}  // namespace pelvaro
