#pragma once

#include <array>
#include <string>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "table/rules/Status.h"

namespace pelvaro {

class TiledSprite;

/// What every seat shows: avatar, name, cash, level, status and the turn clock. A tap asks for the player's
/// profile. Children are placed in the coordinates of the unscaled picture (`getContentSize`).
class BaseBitmapPlayer : public Sprite {
public:
    BaseBitmapPlayer(const std::string& name, int cash);

    const std::string& getName() const { return name_; }
    void setName(const std::string& name);
    bool isMe() const { return isMe_; }
    bool isFriend() const { return isFriend_; }
    void setFriend(bool isFriend) { isFriend_ = isFriend; }
    void setAvatar(const std::string& file);
    /// For a game that covers the avatar with a mark of its own.
    void setAvatarVisible(bool visible);
    int getLevel() const { return level_; }
    void setLevel(int level);

    int getCash() const { return cash_; }
    /// Never below 0. The local player's seat also sets the money of the account.
    void setCash(int cash);
    void increaseCash(int amount);
    /// Pays `amount`, or all the cash when that is less; returns what was paid.
    int payUpTo(int amount);
    /// Credits a win less the house's fee, while the current change grows by the whole win.
    void creditWin(int gross);
    /// What the running settlement has done to this seat: the amount of its next money alert.
    int getCurrentChangeCash() const { return currentChangeCash_; }
    void setCurrentChangeCash(int amount) { currentChangeCash_ = amount; }

    SeatStatus getStatus() const { return status_; }
    /// A game that shows more of the status extends it.
    virtual void setStatus(SeatStatus status);
    /// Leaves the seat looking as it does, for a change in the middle of a hand.
    void storeStatus(SeatStatus status) { status_ = status; }
    bool isReady() const { return isReadyStatus(status_); }
    bool isTableOwner() const { return status_ == SeatStatus::Owner; }

    /// A short word in a tab on top of the seat.
    void setFrameText(const std::string& text);
    void unsetFrameText();
    /// Empty when none is shown.
    std::string getFrameText() const;
    void hideFrame();
    void showFrame();

    /// Replaces a clock that is still running.
    void startTimer(float seconds);
    void cancelTimer();
    bool isTimerRunning() const { return clock_ != nullptr; }
    /// Tells one run of the clock from every other: 0 while none runs.
    unsigned getRunningTimer() const { return clock_ ? timerRuns_ : 0; }

    /// Whether the node is the name, the avatar, the cash, the word on the tab or the owner's crown: what
    /// nothing else at the table may cover.
    bool isFacePart(const Node& node) const {
        return &node == nameLabel_.get() || &node == avatar_.get() || &node == cashLabel_.get() ||
               &node == frameLabel_.get() || &node == ownerBadge_.get();
    }

    /// The size on the table.
    float getWidth() const;
    float getHeight() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// The turn clock is about to run out.
    virtual void vibrate() {}
    /// The cash on the plate has just changed.
    virtual void onCashChanged() {}

private:
    void initPlayerTexture();
    void setFrameSprite();
    void setDimmed(bool dimmed);
    void changeTimeSpriteColor();

    std::string name_;
    SeatStatus status_ = SeatStatus::NotReady;
    int cash_ = 0;
    int currentChangeCash_ = 0;
    int level_ = 0;
    int clockTicks_ = 0;
    int timeDuration_ = 0;
    bool isMe_ = false;
    bool isFriend_ = false;
    bool hasFrameText_ = false;
    Ref<TiledSprite> frame_;
    Ref<Label> nameLabel_;
    Ref<Label> cashLabel_;
    Ref<Label> frameLabel_;
    std::array<Ref<TiledSprite>, 5> levelIcons_;
    Ref<Sprite> ownerBadge_;
    Ref<Sprite> avatar_;
    Ref<ProgressTimer> clock_;
    unsigned timerRuns_ = 0;
};

}  // namespace pelvaro
