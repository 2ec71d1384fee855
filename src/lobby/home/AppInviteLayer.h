#pragma once

#include "engine/Layer.h"

namespace pelvaro {

class AppInviteLayer;
class Label;
class TableView;
struct AppInfo;

class AppInviteChangeEventListener : public virtual Tracked {
public:
    /// The list of apps was loaded, or has become shorter.
    virtual void onChange(AppInviteLayer& panel) = 0;
};

/// The main screen's list of apps to install, each with its reward.
class AppInviteLayer : public Layer {
public:
    /// Starts to download the list.
    explicit AppInviteLayer(Weak<AppInviteChangeEventListener> listener);

    int getAppCounnt() const;
    /// The session has the downloaded list.
    void onLoadComplete();

protected:
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

private:
    /// Drops the apps that have nothing more to give, and shows the logos that have arrived.
    void updateFromNetwork();
    void setAppIcon();
    void showList();

    Weak<AppInviteChangeEventListener> listener_;
    Ref<Label> status_;
    Ref<TableView> list_;
};

}  // namespace pelvaro
