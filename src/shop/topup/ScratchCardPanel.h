#pragma once

#include <map>

#include "shop/topup/TopUpPanel.h"
#include "ui/Listeners.h"

namespace pelvaro {

class EditBox;
class Label;
class MenuItemToggle;
struct CarrierToggle;

/// The scratch-card panel: the carrier, what its cards give, and the card's code and serial.
class tehcoaLayer : public TopUpPanel {
public:
    /// Starts with the carrier of code 2 chosen.
    explicit tehcoaLayer(INaptehcoaView& owner);

    void vtCallback();    ///< code 2
    void mobiCallback();  ///< code 0
    void vinaCallback();  ///< code 1

private:
    void addCarrier(const CarrierToggle& toggle);
    void addRateTable();
    Ref<EditBox> addField(const std::string& caption, float y);
    void chooseCarrier(const CarrierToggle& chosen);

    std::int8_t carrier_ = 0;
    std::map<std::int8_t, Ref<MenuItemToggle>> toggles_;
    Ref<Label> payouts_;
    Ref<EditBox> code_;
    Ref<EditBox> serial_;
};

}  // namespace pelvaro
