#pragma once

#include "ui/screen/EventScene.h"

namespace pelvaro {

class TableView;

/// One notice. The server sends its id, time and state; the rest comes from a web page.
struct EventHtmlInfo {
    int id = 0;
    std::string title;
    std::string address;
    bool isNew = false;
    /// Seconds since 1970.
    std::uint64_t time = 0;
};

/// The list of notices. Each opens its web page.
class ThongBaoScene : public EventScene {
public:
    ThongBaoScene();
    static Ref<ThongBaoScene> scene() { return make<ThongBaoScene>(); }

    std::string screenName() const override { return "ThongBaoScreen"; }
    int onCustomEvent(const QZEvent& event) override;
    void backCallback() override;

protected:
    void onEnterTransitionDidFinish() override;

private:
    void onEventHtmlsReturn(std::vector<EventHtmlInfo> notices);

    std::vector<EventHtmlInfo> notices_;
    Ref<TableView> list_;
};

}  // namespace pelvaro
