#pragma once

#include <cstdint>
#include <string>

#include "engine/Tracked.h"

namespace pelvaro {

/// The table, as its owner's dialogs see it. They report and close; the table checks and sends.
class IGameTableView : public virtual Tracked {
public:
    /// 0 when what was typed is no amount.
    virtual void setMoneyCallBack(int /*amount*/) {}
    virtual void settingTableCallBack(int /*playerCount*/, const std::string& /*password*/) {}
    virtual void inviteMenuCallback(std::int8_t /*kind*/) {}
};

}  // namespace pelvaro
