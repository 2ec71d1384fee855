#pragma once

#include <map>

#include "shop/topup/TopUpPanel.h"
#include "ui/Listeners.h"

namespace pelvaro {

class EditBox;
class Label;
class MenuItemToggle;

/// The scratch-card panel: the carrier, what its cards give, and the card's code and serial.
class tehcoaLayer : public TopUpPanel {
public:
    explicit tehcoaLayer(INaptehcoaView& owner);

private:
    void addCarrier(std::int8_t code, float x);
    void addRateTable();
    Ref<EditBox> addField(const std::string& caption, float y);
    void chooseCarrier(std::int8_t code);

    std::int8_t carrier_ = 0;
    std::map<std::int8_t, Ref<MenuItemToggle>> toggles_;
    Ref<Label> payouts_;
    Ref<EditBox> code_;
    Ref<EditBox> serial_;
};

}  // namespace pelvaro
