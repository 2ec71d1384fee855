#include "ui/screen/PaymentEvents.h"

#include <fmt/format.h>

#include <array>
#include <limits>

#include "core/net/wire/BufferReader.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "ui/Ui.h"
#include "ui/kit/CMCryptoUtil.h"
#include "ui/popups/ShoppingItemDialog.h"

namespace pelvaro::payments {
namespace {

/// What the analytics call each way of topping up, scrambled: "sms", "bank", "card".
constexpr std::array kChannelLabels = {"OWhrIA==", "AzccLzstZ2c=", "A2gcIwAbZ2c="};
constexpr int kCardChannel = 2;
constexpr std::int8_t kSoccerWin = 1;

constexpr std::array kCardRefusals = {
    "Có lỗi xảy ra, nạp tiền không thành công", "Nạp tiền lỗi, thẻ đã bị sử dụng từ trước rồi",
    "Nạp tiền lỗi, thẻ đã hết hạn sử dụng",     "Nạp tiền lỗi, thẻ đã bị khóa",
    "Nạp tiền lỗi, thẻ chưa được kích hoạt",    "Nạp tiền lỗi, thông tin thẻ không đúng định dạng",
    "Nạp tiền lỗi, thẻ không tồn tại",
};
constexpr std::array kItemRefusals = {
    "Bạn đã sở hữu từ trước rồi",
    "Bạn không còn đủ tiền để mua, hãy nạp thêm tiền",
    "Trong kho đã hết hàng, hãy thử lại sau nhé",
};

/// Null for a code without a text.
const char* textFor(const auto& texts, int code) {
    return code >= 0 && code < std::ssize(texts) ? texts[code] : nullptr;
}

void creditAndRefresh(BaseScene& screen, int amount) {
    credit(amount);
    screen.updateMoneyUI();
}

void report(int value, int channel) {
    if (const char* label = textFor(kChannelLabels, channel))
        FacebookLog::logPurchase(value, CMCryptoUtil::decrypt(label));
}

void alert(BaseScene& screen, const std::string& text) {
    screen.showAlertDialog(text);
}

}  // namespace

void credit(int amount) {
    SessionManager::getInstance().getPlayer().increaseMoney(amount);
}

void onStorePurchase(BaseScene& screen, BufferReader& in) {
    screen.closeBusy();
    SessionManager::getInstance().clearPendingReceipt();
    const int amount = in.readInt32();
    if (in.isReadable()) FacebookLog::logPurchase(in.readInt32(), "iap");
    if (amount == 0) {
        AlertDialog::showAlertDialog(&screen,
                                     "Không thể hoàn tất Giao dịch Mua của bạn. Để được hỗ trợ, hãy liên hệ "
                                     "Hỗ trợ Google tại địa chỉ " +
                                         ServerSettings::current()->purchaseHelpUrl);
        return;
    }
    AlertDialog::showAlertDialog(&screen, fmt::format("Bạn vừa mua {}$ qua Google Play.", amount));
    creditAndRefresh(screen, amount);
}

void onCardTopUp(BaseScene& screen, BufferReader& in) {
    const int amount = in.readInt32();
    const int reportValue = in.readInt32();
    screen.closeBusy();
    creditAndRefresh(screen, amount);
    alert(screen, fmt::format("Nạp tiền thành công. Tài khoản của bạn vừa được cộng thêm {} xu", amount));
    report(reportValue, kCardChannel);
}

void onCardRefused(BaseScene& screen, BufferReader& in) {
    screen.closeBusy();
    const char* reason = textFor(kCardRefusals, in.readByte());
    alert(screen, reason ? reason : kCardRefusals.front());
}

void onCardLocked(BaseScene& screen, BufferReader& in) {
    screen.closeBusy();
    alert(screen,
          fmt::format(
              "Bạn đã nhập sai nhiều hơn {} lần liên tiếp, tài khoản của bạn sẽ bị khóa trong vòng 1 tiếng.",
              int{in.readByte()}));
}

void onTopUp(BaseScene& screen, BufferReader& in) {
    const int amount = in.readInt32();
    const int reportValue = in.readInt32();
    const int channel = in.readByte();
    creditAndRefresh(screen, amount);
    alert(screen, fmt::format("Nạp tiền thành công. Tài khoản của bạn được cộng thêm {}$", amount));
    report(reportValue, channel);
}

void onMoneyCredited(BaseScene& screen, BufferReader& in) {
    const int amount = in.readInt32();
    creditAndRefresh(screen, amount);
    if (in.readByteOr(0) == kSoccerWin) return screen.processSoccerReturn(amount);
    screen.showAlertDialog("Admin vừa cộng vào tài khoản của bạn " + formatMoney(amount) + ".");
}

void onLikeBonus(BaseScene& screen) {
    const int bonus = ServerSettings::current()->fblBonus;
    credit(bonus);
    alert(screen, fmt::format("Bạn vừa được thưởng {}$", bonus));
}

void onItemOffer(BaseScene& screen, BufferReader& in) {
    screen.closeBusy();
    const ShoppingItemManager& catalogue = ShoppingItemManager::getInstance();
    const int index = in.readByte();
    if (!catalogue.hasItem(index)) return;
    ShoppingItem offer = catalogue.getShoppingItem(index);
    offer.days = in.readInt32();
    offer.price = in.readInt32();
    screen.addChild(ShoppingItemDialog::create(offer));
}

void onItemBought(BaseScene& screen, BufferReader& in) {
    credit(-std::max(in.readInt32(), -std::numeric_limits<int>::max()));
    screen.showToast("Bạn đã mua đồ thành công");
}

void onItemRefused(BaseScene& screen, BufferReader& in) {
    if (const char* reason = textFor(kItemRefusals, in.readByte())) screen.showToast(reason, 1, 5);
}

}  // namespace pelvaro::payments
