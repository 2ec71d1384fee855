#pragma once

#include "core/session/PlayerInfo.h"
#include "engine/Node.h"

namespace pelvaro {

class BaseScene;

/// One player of the friends screen: a friend with where they are, or a request with its two answers.
class FriendTableCell : public Node {
public:
    FriendTableCell(BaseScene& screen, const FriendInfo& player);
    static Size size();

    const std::string& getName() const { return playerName_; }
    void acceptCallback();
    void rejectCallback();
    void playWithCallback();

private:
    void addRequestButtons();
    void addStatus(const FriendInfo& player);

    Weak<BaseScene> screen_;
    std::string playerName_;
};

}  // namespace pelvaro
