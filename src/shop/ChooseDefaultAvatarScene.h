#pragma once

#include "ui/screen/EventScene.h"

namespace pelvaro {

class ItemGrid;

/// The player picks a picture among the free avatars and those he owns.
class ChooseDefaultAvatarScene : public EventScene {
public:
    /// After a registration the way leads on to the main screen, which is handed the other two arguments.
    ChooseDefaultAvatarScene(bool afterRegistration, bool showBonusNews, std::int8_t bonusType);
    static Ref<Scene> scene(bool afterRegistration, bool showBonusNews, std::int8_t bonusType);

    std::string screenName() const override { return "ChooseDefaultAvatarScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    void onPlayerItemsReturn(BufferReader& in);

    bool afterRegistration_;
    bool showBonusNews_;
    std::int8_t bonusType_;
    Ref<ItemGrid> grid_;
};

}  // namespace pelvaro
