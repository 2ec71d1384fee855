#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Layer.h"
#include "ui/Listeners.h"
#include "ui/screen/IShoppingView.h"

namespace pelvaro {

class BitmapToast;
class BufferReader;
class HeaderBar;
class InforScrollBoard;
class QZEvent;

/// The base of every screen: a toast, a notice strip, the back key, what to do when an answer is late, and
/// the server events that can arrive anywhere. A screen that takes events derives from `EventScene`.
class BaseScene : public Scene, public BusyIndicatorEventListener, public IShoppingView {
public:
    BaseScene();

    std::string screenName() const override { return "Screen Name"; }
    /// Handles the events common to all screens and returns 1. An override calls it first.
    virtual int onCustomEvent(const QZEvent& event);
    /// Reconnects while there is hope, then gives up and returns to the login screen.
    void onActionTimeout(int elapsedMs) override;
    void buyItem(const ShoppingItem& item) override;
    /// The back key, and the header's back button.
    virtual void backCallback() {}
    /// The player's money changed.
    virtual void updateMoneyUI() {}
    virtual void showAlertDialog(const std::string& text);

    virtual void onInformPlayer(int informId, const std::string& text);
    virtual void processDropWord(BufferReader& in);
    virtual void processLodeReturn(BufferReader& in);
    virtual void processKetquaLodeReturn(int amount);
    virtual void processSoccerReturn(int amount);

    void navigateToGameTable();
    void onJoinTableSuccess(std::int8_t gameId, std::int8_t roomId, std::int8_t tableId);
    void onJoinTableFailure(std::int8_t code);

    BitmapToast& getToast() const { return *toast_; }
    InforScrollBoard& getMarquee() const { return *marquee_; }
    /// 0 `lines` is as many as the text has.
    void showToast(const std::string& text, int lines = 1, float seconds = 3);
    /// The busy indicator over this screen, which hears its time-outs.
    void showBusy();
    static void closeBusy();
    /// A letter composed over this screen is on its way: the composer closes once the server has taken it,
    /// and stays with its text when the server turns it down, telling why through `refused`.
    void awaitMailAnswer(Node& composer, std::function<void(const std::string&)> refused);

    bool onBackKey() override;

protected:
    /// The bar across the top eighth, whose back button runs `backCallback`.
    HeaderBar& addHeader(const std::string& title);
    /// An override calls it first.
    void onEnterTransitionDidFinish() override;
    /// The server wants a web page shown over this screen; `in` stands after the event's sub-type.
    virtual void onWebPopupRequest(const QZEvent& event, BufferReader& in);

private:
    void onServerSuggestion(const QZEvent& event, BufferReader& in);
    void onMailAnswer(bool sent, const std::string& text);

    Ref<InforScrollBoard> marquee_;
    Ref<BitmapToast> toast_;
    Weak<Node> mailComposer_;
    std::function<void(const std::string&)> mailRefused_;
    /// The notice that waits for the page that describes it.
    std::optional<int> waitingInform_;
};

}  // namespace pelvaro
