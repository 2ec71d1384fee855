// What the server may suggest on any screen, and its answers when the player takes a suggestion up.

#include "core/net/requests/ServerSuggestCommand.h"
#include "core/net/wire/BufferReader.h"
#include "core/platform/FacebookLog.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "engine/SettingsStore.h"
#include "ui/Ui.h"
#include "ui/popups/GameServerSuggestDialog.h"
#include "ui/screen/WebViewScene.h"

namespace pelvaro {
namespace {

using Suggest = ServerSuggestCommand;

const char* renameText(int result) {
    switch (result) {
        case Suggest::RESULT_SUCCESS: return "Đổi tên thành công.";
        case Suggest::RESULT_NAME_BLANK: return "Chưa nhập tên mới, mời bạn nhập tên mới!";
        case Suggest::RESULT_NAME_UNAVAILABLE: return "Bạn không thể đổi tên.";
        case Suggest::RESULT_NAME_PROHIBITED: return "Tên bị cấm, hãy chọn tên khác.";
        case Suggest::RESULT_NAME_EXISTING: return "Tên của bạn đã có trong hệ thống. Hãy chọn một tên khác!";
        default: return nullptr;
    }
}

const char* linkText(int result) {
    switch (result) {
        case Suggest::RESULT_SUCCESS: return "Tài khoản của bạn đã được liên kết với Facebook thành công.";
        case Suggest::RESULT_FB_LINKED: return "Tài khoản Facebook đã tồn tài trong hệ thống";
        case Suggest::RESULT_PLAYER_LINKED:
            return "Bạn đã liên kết với Facebook rồi, không thể liên kết thêm nữa.";
        default: return nullptr;
    }
}

/// `waiting` is a copy, because a callback empties its own slot while it runs.
void reportResult(BitmapToast& toast, const Suggest::ResultCallback& waiting, int result, const char* text) {
    if (waiting) return waiting(toast, result);
    if (text) toast.setText(text, 0, 3);
}

void adoptName(const std::string& name) {
    SessionManager& session = SessionManager::getInstance();
    session.getPlayer().setName(name);
    SettingsStore::getInstance().setString("username", name);
    session.updateAccountInList(name, "");
}

void onRenameResult(BitmapToast& toast, int result) {
    reportResult(toast, Suggest::onRenameDoneCallback(), result, renameText(result));
    // An answer that comes twice finds the name already forgotten.
    if (result == Suggest::RESULT_SUCCESS && !Suggest::getSentName().empty())
        adoptName(Suggest::getSentName());
    Suggest::resetSentName();
}

void onLinkResult(BitmapToast& toast, int result) {
    reportResult(toast, Suggest::onFBLinkDoneCallback(), result, linkText(result));
}

void openSuggestions(BaseScene& screen, BufferReader& in) {
    const bool offerRename = in.readByte() != 0;
    const bool offerLink = in.readByte() != 0;
    screen.addChild(GameServerSuggestDialog::create(offerRename, offerLink));
}

void applySegment(BufferReader& in) {
    const auto id = static_cast<double>(in.readInt64());
    FacebookLog::logEvent("apply_segment", id, "segmentName", in.readString());
}

}  // namespace

void BaseScene::onServerSuggestion(const QZEvent& event, BufferReader& in) {
    const std::int8_t kind = in.readByte();
    if (in.hasOverrun()) return;
    switch (kind) {
        case Suggest::EVENT_SERVER_REQUEST_WEBVIEW: onWebPopupRequest(event, in); break;
        case Suggest::EVENT_SERVER_REQUEST_TO_OPEN_SERVER_SUGGESTS: openSuggestions(*this, in); break;
        case Suggest::EVENT_CLIENT_REQUEST_CHANGE_NAME_RETURN: onRenameResult(*toast_, in.readByte()); break;
        case Suggest::EVENT_CLIENT_REQUEST_LINK_FB_RETURN: onLinkResult(*toast_, in.readByte()); break;
        case Suggest::SERVER_REQUEST_SEND_CONFIG:
            ServerSettings::getInstance().applyPushedSetting(in.readString());
            break;
        case Suggest::SERVER_REQUEST_APPLY_SEGMENT: applySegment(in); break;
        default: break;
    }
}

void BaseScene::onWebPopupRequest(const QZEvent&, BufferReader& in) {
    const float share = in.readUnsignedByte() / 100.0f;
    // A share of the window as the player reads it, upright where this screen stands upright.
    const Size shown = getFrame().size();
    WebViewScene::showPopup(*this, in.readString(), {share * shown.width, share * shown.height});
}

}  // namespace pelvaro
