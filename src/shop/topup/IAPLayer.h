#pragma once

#include "shop/topup/TopUpPanel.h"

namespace pelvaro {

/// The store panel: a button for each pack of money.
class IAPLayer : public TopUpPanel {
public:
    IAPLayer();

    void iap0Callback();
    void iap1Callback();
    void iap2Callback();
};

}  // namespace pelvaro
