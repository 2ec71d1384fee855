#pragma once

#include "core/session/model/GameId.h"
#include "engine/Layer.h"
#include "ui/kit/CMDialog.h"

namespace pelvaro {

class BaseScene;

/// The main screen's two rows of icons: the games, and the portal's other attractions.
class GameIconListView : public Layer, public HMQCommon::CMDialogEventListener {
public:
    /// `screen` lends its toast, and the busy indicator is shown over it.
    explicit GameIconListView(BaseScene& screen);

    // For the 26 ids that have an icon.
    static std::string getIconFileName(GameId id);
    static std::string getIconText(GameId id) { return getGameIdName(id); }
    static bool isActiveIcon(GameId id) { return id != GameId::Guild && id != GameId::ChanUnused; }

    /// Puts a badge on the notices icon. The first count above 0 stays.
    void setNoticeUnreadNumber(int count);
    /// Offers the app that the configuration recommends for this game; false when there is none.
    bool recommendInstallApp(GameId game);
    void onDialogClose(HMQCommon::CMDialog& dialog) override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    void open(GameId id);
    void joinGame(GameId game);

    BaseScene& screen_;
    /// Null without that icon, and once it has its badge.
    Ref<Node> unbadgedNotices_;
};

}  // namespace pelvaro
