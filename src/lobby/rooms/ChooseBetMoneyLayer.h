#pragma once

#include <array>

#include "engine/Layer.h"
#include "lobby/rooms/LobbyViews.h"

namespace pelvaro {

/// Nine stakes to choose from; the server then finds a table. It covers all of the lobby but the tabs.
class ChooseBetMoneyLayer : public LayerColor {
public:
    using Amounts = std::array<int, 9>;

    ChooseBetMoneyLayer(const Amounts& amounts, Weak<ChooseBetMoneyEventListener> listener);
    /// Without a listener the panel makes the request itself.
    static Ref<ChooseBetMoneyLayer> create(const Amounts& amounts,
                                           Weak<ChooseBetMoneyEventListener> listener) {
        return make<ChooseBetMoneyLayer>(amounts, std::move(listener));
    }

    // The rooms and tables hidden under the panel get no input.
    bool onTouchBegan(const Touch& touch) override { return containsPoint(touch.location); }
    bool onWheel(Vec2 location, Vec2) override { return containsPoint(location); }

private:
    void choose(int amount);

    Weak<ChooseBetMoneyEventListener> listener_;
};

}  // namespace pelvaro
