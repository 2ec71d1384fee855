#pragma once

#include "core/session/AccountInfo.h"
#include "engine/Node.h"

namespace pelvaro {

class IRemoveAccountView : public virtual Tracked {
public:
    virtual void removeAccount(const std::string& /*name*/) {}
};

/// A saved account's name and last login, with a button to forget it.
class AccountInfoTableCell : public Node {
public:
    AccountInfoTableCell(const AccountInfo& account, Weak<IRemoveAccountView> remover);

    static Size size();
    /// "Hôm nay", "Hôm qua" or the date; `month` counts from 1.
    static std::string getMonthDay(int month, int day);
    static std::string getMinHour(int hour, int minute);

private:
    void deleteCallback();

    std::string name_;
    Weak<IRemoveAccountView> remover_;
};

}  // namespace pelvaro
