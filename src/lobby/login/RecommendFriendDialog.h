#pragma once

#include "lobby/login/NamePrompt.h"

namespace pelvaro {

class IRecommendFriendView : public virtual Tracked {
public:
    virtual void sendRecommendFriend(const std::string& /*name*/) {}
};

/// Asks for the name of the player who recommended the game to this one.
class RecommendFriendDialog : public NamePrompt {
public:
    RecommendFriendDialog();
    static Ref<RecommendFriendDialog> create() { return make<RecommendFriendDialog>(); }

    void setView(Weak<IRecommendFriendView> view) { view_ = std::move(view); }
    void okCallback() override;

private:
    Weak<IRecommendFriendView> view_;
};

}  // namespace pelvaro
