#pragma once

#include "lobby/home/PromotedApps.h"
#include "lobby/login/RecommendFriendDialog.h"

namespace pelvaro {

/// The main screen's list of the ways to earn money for free.
class FreeGoldListView : public Layer, public IRecommendFriendView, public IConfirmDialogView {
public:
    FreeGoldListView();

    void okCallback(int code) override;
    void sendRecommendFriend(const std::string& name) override;

protected:
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

private:
    void onRowTouched(int row);
    void rateApp();

    InstallSuggestion installSuggestion_;
};

}  // namespace pelvaro
