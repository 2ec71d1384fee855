#pragma once

#include "shop/topup/TopUpOptions.h"
#include "shop/topup/TopUpPanel.h"

namespace pelvaro {

/// The text-message panel: the carriers' daily limits, and one or two messages to send.
class tninahnLayer : public TopUpPanel {
public:
    /// `onSelect` is given the index of the option whose button was pressed.
    tninahnLayer(const std::array<MessageOption, 2>& options, const std::function<void(int)>& onSelect);

private:
    void addOption(const MessageOption& option, float y, Callback onPress);
};

}  // namespace pelvaro
