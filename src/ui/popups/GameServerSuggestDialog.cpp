/*
 * Builds a popup whose scroll list holds up to two sections, one to change the player's name and
 * one to link the account to Facebook. A section's button starts a request and stays disabled
 * until the result arrives through a callback slot of the command class. Success leads to
 * `complete`, which takes away the section or, with the last one, the popup; a failure enables the
 * button again. The slots live outside the dialog, so they are emptied on construction, after a
 * result and on exit.
 */
#include "ui/popups/GameServerSuggestDialog.h"

#include <algorithm>

#include "core/net/requests/ServerSuggestCommand.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Text.h"
#include "ui/Ui.h"
#include "ui/kit/CMEditBox.h"

namespace pelvaro {
namespace {

using Suggest = ServerSuggestCommand;

constexpr float kPanelAspect = 1.78f;
constexpr int kLongestName = 20;
constexpr float kControlFontSize = 30;
constexpr Color kHintColor{170, 230, 255};
// A result made up on this side, for a login that failed before the server could be asked for the
// link.
constexpr int kSocialLoginFailed = -1;
constexpr auto kTitleStrip = "title_item_bg.png";
constexpr auto kEnterNewName = "Mời bạn nhập tên đăng nhập mới.";
constexpr auto kForbiddenWords = R"(Tên đăng nhập phải không chứa "admin", "quantri", "Pelvaro")";

float panelWidth() {
    // The width follows from 85% of the window's height, but is held to 90% of its width. A 1600 x
    // 900 window gives min(1361.7, 1440) = 1361.7, a 1024 x 768 one min(1162, 921.6) = 921.6. The
    // constructor derives the height from this result, so the aspect holds in both cases.
    return std::min(ui::height(0.85f) * kPanelAspect, ui::width(0.9f));
}

/// A button that swells while it is pressed.
class ZoomingButton : public MenuItemImage {
public:
    ZoomingButton(const std::string& normal, const std::string& pressed, float scale, Callback onPress)
        : MenuItemImage(normal, pressed, pressed, std::move(onPress)), restingScale_(scale) {
        setScale(scale);
    }

protected:
    void refresh() override {
        MenuItemImage::refresh();
        // Starts from the resting scale and not from the current one, so that repeated calls don't
        // add up: a button resting at 0.5 goes to 0.55 and back to 0.5.
        setScale(restingScale_ * (isSelected() ? 1.1f : 1));
    }

private:
    float restingScale_;
};

void forgetResultCallbacks() {
    Suggest::onRenameDoneCallback() = nullptr;
    Suggest::onFBLinkDoneCallback() = nullptr;
}

}  // namespace

// Works from the bottom up, so it walks the children from the last to the first. With a first
// child 200 high and a last one 150 high, the last stands at 0, the first at 150, and the
// container becomes 350 high. It relies on content sizes, so a section must have been through
// `finishSection` before.
void updateListViewOrderByZOrder(ScrollView& list) {
    const auto& children = list.getContainer().getChildren();
    float y = 0;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        y += place(*child).anchor(0, 0).at(0, y)->getContentSize().height;
    list.setContainerSize({list.getViewSize().width, y});
}

GameServerSuggestDialog::GameServerSuggestDialog(bool offerRename, bool offerLink)
    : BaseDialog("popup_bg.png", panelWidth(), panelWidth() / kPanelAspect),
      oldName_(SessionManager::getInstance().getPlayer().getName()) {
    const Rect panel = getPanel();
    // The notice stays up as long as the name box has the keyboard, which it has from the start, so it keeps
    // to the foot of the panel, clear of the heading.
    noticeToast_ = add(BitmapToast::create(colors::kRed, {208, 232, 237, 255}))
                       .at(panel.center().x, panel.y + 0.07f * panel.height);
    messageToast_ = add(BitmapToast::create()).at(ui::point(0.5f, 0.8f));

    // The list's foot is 0.48 of the panel's height below the centre and its top about 0.295 above
    // it, which leaves the heading its room at 0.45.
    const Size listSize{0.975f * panel.width, 0.77477477f * panel.height};
    list_ =
        add(ScrollView::create(listSize)).at(ui::center() - Vec2{listSize.width / 2, 0.48f * panel.height});
    // Measured on a sprite that is not added to the popup: the scale at which the title strip
    // takes 30% of the list's width. A strip 600 wide in a list 1000 wide gives 0.5. Both sections
    // use it, so it has to be set before they are built.
    pictureScale_ = place(Sprite::create(kTitleStrip)).fitWidth(0.3f * listSize.width)->getScale();
    if (offerRename) initRename();
    if (offerLink) initLinkFB();
    updateListViewOrderByZOrder(*list_);
    addHeading();
    forgetResultCallbacks();
}

void GameServerSuggestDialog::addHeading() {
    const Rect panel = getPanel();
    const Vec2 titleAt = ui::center() + Vec2{0, 0.45f * panel.height};
    ui::label(*this, "GỢI Ý", ui::height(0.04f), Face::Bold).at(titleAt);
    auto note = ui::label(*this, "*Bạn có thể thực hiện lại khi chạm vào Avatar cá nhân ở màn hình chính.",
                          textSize(), faceNamed("Arial Italic.ttf"));
    // The offset is twice the note's own height, so the text and font must be set before it is
    // placed.
    note.color({1, 32, 79}).at(titleAt - Vec2{0, 2 * note->getContentSize().height});
    ui::button(*this, "account_btn_close_popup.png", "account_btn_close_popup_press.png",
               [this] { removeFromParent(); })
        .fitHeight(0.1f * list_->getViewSize().height)
        .anchor(1, 1)
        .at(ui::center() + Vec2{panel.width, panel.height} * 0.48f);
}

// Lays the section out from its foot upwards: the button and the name box in one row, the hint
// above them, then the current name, then the title strip. Each text is placed by the box of the
// one before it, so the order of the calls matters.
void GameServerSuggestDialog::initRename() {
    rename_.node = addSection();
    Node& section = *rename_.node;
    const float width = list_->getViewSize().width;
    auto button = section.add(
        make<ZoomingButton>("btn_rename.png", "btn_rename_press.png", pictureScale_, [this] { rename(); }));
    ui::label(*button, "Đổi tên", kControlFontSize, Face::Bold).centered().z(1);
    // Three quarters of the button's height as drawn, the unit for the rows. A button 80 high
    // gives 60: the controls stand at 60 and the hint at 120.
    const float step = 0.75f * button->getScaledSize().height;
    rename_.button = button.at(0.824f * width, step);

    nameBox_ = section
                   .add(HMQCommon::CMEditBox::create("txt_rename_popup.png", kControlFontSize, "Nhập tên",
                                                     colors::kGray, "", {47, 113, 143}))
                   .scale(pictureScale_)
                   .at(0.402f * width, step);
    nameBox_->setMaxLength(kLongestName);
    // An earlier message makes way for the notice. The 0 seconds leave the notice up until
    // `unshow`, which comes when editing ends.
    nameBox_->setEditingBeganCallback([this] {
        messageToast_->unshow();
        noticeToast_->setText("CHÚ Ý: bạn chỉ được đổi tên một lần duy nhất.", 1, 0);
    });
    nameBox_->setEditingEndedCallback([this] { noticeToast_->unshow(); });

    const auto write = [&](const std::string& text, Color color, float x, float y) {
        return ui::label(section, text, textSize()).color(color).anchor(0, 0).at(x, y)->getBoundingBox();
    };
    const Rect hint =
        write("Để đổi tên hãy nhập tên mới tại đây:", kHintColor, nameBox_->getBoundingBox().x, 2 * step);
    const Rect current =
        write("Tên tài khoản hiện tại của bạn là: ", kHintColor, hint.x, hint.y + 1.2f * hint.height);
    // Starts where the label before it ends; the space at the end of that label keeps the two
    // apart.
    write(oldName_, colors::kYellow, current.maxX(), current.y);
    finishSection(section, "ĐỔI TÊN TÀI KHOẢN", current.y + step);
}

void GameServerSuggestDialog::initLinkFB() {
    link_.node = addSection();
    auto button = link_.node->add(make<ZoomingButton>("btn_fblink_popup.png", "btn_fblink_popup_press.png",
                                                      pictureScale_, [this] { link(); }));
    const float step = 0.75f * button->getScaledSize().height;
    link_.button = button.at(list_->getViewSize().width / 2, step);
    finishSection(*link_.node, "LIÊN KẾT TÀI KHOẢN", 2 * step);
}

// Sections stack in the order in which they are added here, so the rename section stands above the
// link section when both are offered.
Placed<Node> GameServerSuggestDialog::addSection() {
    return list_->getContainer().add(Node::create());
}

void GameServerSuggestDialog::finishSection(Node& section, const std::string& title, float y) {
    const float width = list_->getViewSize().width;
    const Rect strip = section.add(Scale9Sprite::create(kTitleStrip))
                           .scale(pictureScale_)
                           .anchor(0, 0)
                           .at(0, y)
                           ->getBoundingBox();
    ui::bar(section, {width, 1}, {1, 46, 75}).at(width / 2, y);
    ui::label(section, title, textSize(), Face::Bold).at(strip.center());
    // The strip's top edge becomes the section's height, which the stacking of the list reads.
    // With `y` at 120 and a strip drawn 40 high, that is 160.
    section.setContentSize({width, strip.maxY()});
}

float GameServerSuggestDialog::textSize() const {
    return 0.04f * getPanel().height;
}

// The name is checked here first, and the first check that fails ends the attempt with its
// message, before the button is disabled or a request is sent.
void GameServerSuggestDialog::rename() {
    const std::string name = nameBox_->getText();
    if (name.empty() || name == oldName_) return showMessage(kEnterNewName);
    if (!isInaTozAtoZ0to9or_(name))
        return showMessage("Tên đăng nhập chỉ được chứa các ký tự a -> z, A -> Z, 0 -> 9 hoặc _");
    if (!isUserNameNotInProhibited(name)) return messageToast_->setText(kForbiddenWords, 1, 5);

    rename_.button->setEnabled(false);
    BusyIndicator::getInstance().show(getParent());
    Suggest::sendRenameCommand(name);
    Suggest::onRenameDoneCallback() =
        guarded([this](BitmapToast& toast, int result) { onRenameResult(toast, result); });
}

void GameServerSuggestDialog::onRenameResult(BitmapToast& screenToast, int result) {
    BusyIndicator::getInstance().close();
    rename_.button->setEnabled(result != Suggest::RESULT_SUCCESS);
    switch (result) {
        case Suggest::RESULT_SUCCESS: complete(rename_, screenToast, "Bạn đã đổi tên thành công."); break;
        case Suggest::RESULT_NAME_BLANK: showMessage(kEnterNewName); break;
        case Suggest::RESULT_NAME_UNAVAILABLE: showMessage("Bạn không thể đổi tên."); break;
        case Suggest::RESULT_NAME_PROHIBITED: messageToast_->setText(kForbiddenWords, 1, 5); break;
        case Suggest::RESULT_NAME_EXISTING:
            showMessage("Tên của bạn đã có trong hệ thống. Hãy chọn một tên khác!");
            break;
        default: break;
    }
    // Touches no member, because `complete` may have removed the popup by now.
    Suggest::onRenameDoneCallback() = nullptr;
}

// Two answers follow one after the other: the login's comes to `onFBLogin`, which sends the token
// to the server, and the server's then comes to `onLinkResult`.
void GameServerSuggestDialog::link() {
    link_.button->setEnabled(false);
    if (!social_) {
        social_ = std::make_unique<FacebookService>();
        social_->setEventListener(this);
    }
    social_->doLogin();
    Suggest::onFBLinkDoneCallback() =
        guarded([this](BitmapToast& toast, int result) { onLinkResult(toast, result); });
}

void GameServerSuggestDialog::onFBLogin(SocialStatus status, const std::string& token, const std::string&,
                                        const std::string&) {
    if (status == SocialStatus::Success) {
        BusyIndicator::getInstance().show(getParent());
        Suggest::sendFBLinkCommand(token);
    } else {
        // A failed login takes the same way as a refusal by the server, so the button is enabled
        // again and the callback slot emptied. No screen toast is at hand here, so the popup's own
        // stands in.
        onLinkResult(*messageToast_, kSocialLoginFailed);
    }
    social_.reset();
}

void GameServerSuggestDialog::onLinkResult(BitmapToast& screenToast, int result) {
    BusyIndicator::getInstance().close();
    link_.button->setEnabled(result != Suggest::RESULT_SUCCESS);
    switch (result) {
        case Suggest::RESULT_SUCCESS:
            complete(link_, screenToast, "Tài khoản của bạn đã được liên kết với Facebook thành công.");
            break;
        case Suggest::RESULT_FB_LINKED: showMessage("Tài khoản Facebook đã tồn tại trong hệ thống"); break;
        case Suggest::RESULT_PLAYER_LINKED:
            showMessage("Bạn đã liên kết với Facebook rồi, không thể liên kết thêm nữa.");
            break;
        default: showMessage("Liên kết Facebook không thành công, xin vui lòng thử lại sau!"); break;
    }
    Suggest::onFBLinkDoneCallback() = nullptr;
}

void GameServerSuggestDialog::complete(const Section& section, BitmapToast& screenToast,
                                       const std::string& text) {
    noticeToast_->unshow();
    // The finished section is still in the list at this point, so a count of 1 means that no other
    // is left. The text then goes to the screen's toast, as the popup's own toasts would vanish
    // with it.
    if (list_->getContainer().getChildren().size() == 1) {
        screenToast.setText(text, 0, 3);
        return removeFromParent();
    }
    showMessage(text);
    // `Section` keeps its references to the node and the button, so both outlive the removal.
    section.node->removeFromParent();
    updateListViewOrderByZOrder(*list_);
}

void GameServerSuggestDialog::showMessage(const std::string& text) {
    messageToast_->setText(text, 0, 3);
}

// A result that arrives after the popup has left must not find a callback into it, and the login
// service holds this dialog as its listener, so both are dropped here.
void GameServerSuggestDialog::onExit() {
    forgetResultCallbacks();
    social_.reset();
    BaseDialog::onExit();
}

}  // namespace pelvaro
