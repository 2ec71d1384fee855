#pragma once

#include "sidegames/soccer/SoccerRecords.h"
#include "ui/dialogs/BaseDialog.h"

namespace pelvaro {

/// One ticket in detail: its kind, stake, combined ratio and outcome beside the list of its selections.
class CuocSoccerDetailDialog : public BaseDialog {
public:
    explicit CuocSoccerDetailDialog(const soccerwire::TicketDetails& details);
    static Ref<CuocSoccerDetailDialog> create(const soccerwire::TicketDetails& details) {
        return make<CuocSoccerDetailDialog>(details);
    }

    /// "Tiền thắng: ...", "Thua", "Chưa xử lý", "Trận đấu hoãn, đã trả lại tiền".
    static std::string outcomeText(std::int32_t result);
};

}  // namespace pelvaro
