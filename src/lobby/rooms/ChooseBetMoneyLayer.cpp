/*
 * Shows a grid of stakes under a title and acts on the one pressed. With a listener the choice
 * goes to it; without one, or once it is gone, the layer leaves the current room and asks for a
 * random table itself.
 */
#include "lobby/rooms/ChooseBetMoneyLayer.h"

#include "core/net/requests/LobbyRequests.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "ui/Ui.h"
#include "ui/kit/CMButton.h"

namespace pelvaro {

ChooseBetMoneyLayer::ChooseBetMoneyLayer(const Amounts& amounts, Weak<ChooseBetMoneyEventListener> listener)
    : LayerColor(colors::kBlack, {ui::width(), ui::height(0.875f)}), listener_(std::move(listener)) {
    setTouchEnabled(true);
    ui::picture(*this, "background.png").stretch(ui::width(), ui::height(0.875f)).centered();
    const Vec2 titlePlace = ui::point(0.5f, 0.8125f);
    ui::picture(*this, "header_background_2nd.png").stretch(ui::width(), ui::height(0.125f)).at(titlePlace);
    ui::paragraph(*this, "CHỌN TIỀN BÀN", ui::height(0.05f), ui::width(0.9f))
        .at(titlePlace)
        ->setFace(Face::Bold);

    constexpr int kColumns = 3;
    // Three rows of 0.25 fill the 0.75 of height below the title bar exactly.
    const Size cell{ui::width() / kColumns, ui::height(0.25f)};
    int position = 0;
    for (const int amount : amounts) {
        // Position 4 gives column 1 and row 1, the middle cell: its centre is 1.5 cells from the
        // left and 1.5 cells below the top of the grid.
        const auto column = static_cast<float>(position % kColumns);
        const int wholeRows = position / kColumns;
        const auto row = static_cast<float>(wholeRows);
        auto button = add(HMQCommon::CMButton::create(formatNumber(amount), "button_bet_money.png",
                                                      "button_bet_money_pressed.png"))
                          .fitInside(0.7f * cell.width, 0.7f * cell.height)
                          .at(cell.width * (column + 0.5f), ui::height(0.75f) - cell.height * (row + 0.5f))
                          .tag(position++);
        button->getCaption()->setFace(Face::Bold);
        // The amount is captured by value, since the loop variable is gone when the button is
        // pressed.
        button->setCallback([this, amount] { choose(amount); });
    }
}

void ChooseBetMoneyLayer::choose(int amount) {
    if (listener_) return listener_->selectBetMoney(amount);
    BusyIndicator::getInstance().show(getParent());
    SessionManager::getInstance().leaveRoom();
    send<JoinRandomRoomCommand>(amount);
}

}  // namespace pelvaro
