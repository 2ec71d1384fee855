// The server events that every screen handles alike.

#include <fmt/format.h>

#include <array>

#include "core/net/wire/BufferReader.h"
#include "core/net/wire/Event.h"
#include "core/platform/HTMLContentLoader.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "ui/Ui.h"
#include "ui/popups/DropWordDialog.h"
#include "ui/screen/InforScrollBoard.h"
#include "ui/screen/PaymentEvents.h"

namespace pelvaro {
namespace {

// The leading byte that announces the result of a bet. With another value, the highest stakes
// follow.
constexpr std::int8_t kLodeBetResult = 2;
/// A result below this is the stake of an accepted bet, negated; those from here to 0 are refusals.
constexpr int kLowestLodeRefusal = -10;
// Indexed by the negated result, so the order must match the server's codes: 0 is the first text,
// -3 the fourth, "Bạn không đủ tiền".
constexpr std::array kLodeRefusals = {
    "Đặt số không hợp lệ",
    "Vé cược có số bị trùng nhau",
    "Đặt cược sai format",
    "Bạn không đủ tiền",
    "Đã hết thời gian cược. Vui lòng quay lại sau!",
    "Đặt tiền cược quá giới hạn",
};

// Each read moves the reader on, so the bytes are taken in separate statements. As arguments of
// one call they could be read in another order, since C++ does not fix the order in which
// arguments are evaluated.
void onJoinedTable(BaseScene& screen, BufferReader& in) {
    const std::int8_t game = in.readByte();
    const std::int8_t room = in.readByte();
    const std::int8_t table = in.readByte();
    screen.onJoinTableSuccess(game, room, table);
}

void onInform(BaseScene& screen, BufferReader& in) {
    const int informId = in.readInt32();
    screen.onInformPlayer(informId, in.readString());
}

std::string restartWarning(int minutes) {
    return fmt::format(
        "Máy chủ sẽ khởi động lại trong vòng {} phút, xin vui lòng thoát khỏi chương trình và quay lại sau.",
        minutes);
}

// The sign and size of one number tell three cases apart. 50000 is a win and is credited; -20000
// is an accepted stake of 20000, and `credit` gets the negative number itself; -3 is a refusal,
// shown by its text. A refusal beyond the end of the table, such as -8, shows nothing.
void onLodeBetResult(BaseScene& screen, int result) {
    if (result > 0) {
        screen.processKetquaLodeReturn(result);
        payments::credit(result);
        screen.updateMoneyUI();
    } else if (result < kLowestLodeRefusal) {
        screen.showToast("Bạn đã đặt cược thành công");
        payments::credit(result);
    } else if (-result < std::ssize(kLodeRefusals)) {
        screen.showToast(kLodeRefusals[-result]);
    }
}

void readLodeMaxStakes(BufferReader& in) {
    auto& stakes = SessionManager::getInstance().maxLotteryStakes;
    // A count above the size of `maxLotteryStakes` is cut down to it, so the copy stays within the
    // array. After a shorter list the remaining entries keep their earlier values.
    const int count = std::min<int>(in.readInt32(), stakes.size());
    std::ranges::copy(readList(in, count, &BufferReader::readInt32), stakes.begin());
}

}  // namespace

// One reader is made for the event and the chosen branch consumes its fields in the order in which
// they were sent. Several branches end in virtual methods, so a screen can change the reaction and
// leave the decoding here. A type that is not listed passes without effect and still returns 1.
int BaseScene::onCustomEvent(const QZEvent& event) {
    SessionManager& session = SessionManager::getInstance();
    BufferReader in(event);
    switch (Event{event.getType()}) {
        case Event::ConnectionRefused:
        case Event::SessionExpired:
            session.closeConnection();
            SwitchScene::switchBackToLoginScreen(SwitchScene::kConnectionLost);
            break;
        // Closes the connection but stays on the current screen, unlike the two cases above.
        case Event::Disconnected: session.closeConnection(); break;
        case Event::LoggedInElsewhere:
            SwitchScene::switchBackToLoginScreen(SwitchScene::kLoggedInElsewhere);
            break;
        case Event::JoinTableSuccess: onJoinedTable(*this, in); break;
        case Event::JoinTableFailure: onJoinTableFailure(in.readByte()); break;
        case Event::KickRight: session.kickRight = true; break;
        case Event::InviteKey: session.socialCheckByte = in.readByte(); break;

        case Event::ServerSuggest: onServerSuggestion(event, in); break;
        case Event::ServerMessage: showAlertDialog(in.readString()); break;
        case Event::ServerRestart: showAlertDialog(restartWarning(in.readByte())); break;
        case Event::InformPlayer: onInform(*this, in); break;
        case Event::MailSent: onMailAnswer(true, "Thư đã gửi thành công"); break;
        case Event::MailRecipientUnknown:
            onMailAnswer(false, "Người chơi " + in.readString() + " không tồn tại.");
            break;
        case Event::Lode: processLodeReturn(in); break;
        case Event::DropWord: processDropWord(in); break;

        case Event::StorePurchase:
        case Event::PlainReceiptPurchase: payments::onStorePurchase(*this, in); break;
        case Event::CardTopUpSuccess: payments::onCardTopUp(*this, in); break;
        case Event::CardTopUpFailure: payments::onCardRefused(*this, in); break;
        case Event::CardTopUpLocked: payments::onCardLocked(*this, in); break;
        case Event::TopUpSuccess: payments::onTopUp(*this, in); break;
        case Event::MoneyCredited: payments::onMoneyCredited(*this, in); break;
        case Event::LikeBonus: payments::onLikeBonus(*this); break;
        case Event::ShoppingItemOffer: payments::onItemOffer(*this, in); break;
        case Event::BuyItemSuccess: payments::onItemBought(*this, in); break;
        case Event::BuyItemFailure: payments::onItemRefused(*this, in); break;
        default: break;
    }
    return 1;
}

// The leading byte decides how the rest is read: one number for the result of a bet, otherwise a
// count followed by that many stakes.
void BaseScene::processLodeReturn(BufferReader& in) {
    closeBusy();
    if (in.readByte() == kLodeBetResult) return onLodeBetResult(*this, in.readInt32());
    readLodeMaxStakes(in);
}

void BaseScene::processKetquaLodeReturn(int amount) {
    showAlertDialog("Bạn đã thắng xổ số: " + formatMoney(amount) +
                    ". Xem chi tiết trong mục Thống kê của Chọn số.");
}

void BaseScene::processSoccerReturn(int amount) {
    showAlertDialog("Bạn vừa nhận được " + formatMoney(amount) +
                    " từ dự đoán BĐ. Vui lòng xem chi tiết trong mục thống kê.");
}

void BaseScene::processDropWord(BufferReader& in) {
    // Without a running event the message is dropped unread.
    if (!ServerSettings::current()->hasEvent) return;
    const std::string name = in.readString();
    const int count = in.readByte();
    // Spaces stand between the letters only, so that the sentence's full stop follows the last one.
    const std::string letters =
        fmt::format("{}", fmt::join(readList(in, count, &BufferReader::readString), " "));

    // The message names the winner. The player's own win opens the dialog, while another player's
    // runs along the notice strip.
    if (name == SessionManager::getInstance().getPlayer().getName()) {
        addChild(
            DropWordDialog::createWithText("Bạn vừa nhận được chữ " + letters +
                                           ". Chúc bạn may mắn để đạt giải thưởng cao nhất từ Pelvaro."));
    } else {
        marquee_->show(0, "Chúc mừng " + name + " vừa nhận được chữ " + letters);
    }
}

// The text that came with the notice is left unused: what the strip shows is looked up by id in
// the event page.
void BaseScene::onInformPlayer(int informId, const std::string&) {
    SessionManager& session = SessionManager::getInstance();
    if (!session.paymentsEnabled) return;
    // The strip shows one notice at a time, a newer one in place of an older: of the notices that come while
    // the page is on its way, the last is shown.
    const bool alreadyWaiting = waitingInform_.has_value();
    // Stored before the check below, so that a later notice replaces the id while the first
    // request is still running. If 5 and then 8 arrive before the page does, the page is asked for
    // once and 8 is shown.
    waitingInform_ = informId;
    if (alreadyWaiting) return;
    session.withEventPage(*this, [this](const std::string& page) {
        // Taking the id out lets the next notice ask for the page again, even when this page came
        // back empty. The slot has a value here because it is filled before the request and
        // emptied nowhere else.
        const int shown = *std::exchange(waitingInform_, std::nullopt);
        if (!page.empty()) marquee_->show(shown, HTMLContentLoader::getInformDescription(page, shown));
    });
}

}  // namespace pelvaro
