// Building the board-game table.
#include "games/board/CoBitmapTable.h"

#include "core/session/SessionManager.h"
#include "table/chat/ChatLayer.h"
#include "table/chat/ChatShowDialog.h"
#include "table/widgets/AutoContinue.h"
#include "table/widgets/GoldBox.h"
#include "table/widgets/StopWatch.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

constexpr int kBackgroundZ = -2;
constexpr int kBoardZ = -1;
constexpr int kBannerZ = 20;
// The overlay lies above the other banners, and the start banner one level above it, so that it is
// not dimmed itself.
constexpr int kDimZ = 999;
constexpr int kStartBannerZ = 1000;
constexpr int kMarkerZ = -1;
constexpr int kDimOpacity = 120;
constexpr float kActionHeight = 0.09f;  // of the screen's height
// One step of 4 degrees in 0.02 seconds makes 200 degrees a second, a full turn in 1.8 seconds.
constexpr float kRingTurnSeconds = 0.02f;
constexpr float kRingTurnDegrees = 4;

}  // namespace

void CoBitmapTable::init() {
    // Laid out for a phone held upright: the player turns the device, and the desktop its window. Turned
    // first, so that every layer and dialog of the table is laid out for the upright frame.
    turnToPortrait();
    // Must come before the base's init and the building steps below: geometry_ is an optional, and
    // overrides such as setTableBetMoney() dereference it without a check.
    resizeTableToFitScreenSize();
    GameBitmapTable::init();
    placeStakeText();
    // The top edge of the upright frame in scene coordinates: 360 + 640 = 1000 for a scene of 1280
    // by 720.
    SessionManager::getInstance().noticeBoardHeight = ui::height(0.5f) + ui::width(0.5f);
    rule_ = 0;
    createBoards();
    createCcPieces();
    initCoButton();
    initSelectedSprite();
    updateTableItem();
    // A game begins only once both players have asked for it ("Sẵn sàng", "Bắt đầu"), never when the count
    // to the continue ends: the count runs, and the buttons say what the table waits for.
    getAutoContinue().setBannerShown(false);
    getControlBar().invisibleAllButton();
    getStopWatch().setVisible(false);
    // Under the board, in the row of Cờ úp's rule, which is what most of these notices are about.
    getToast().setPosition(ui::width(0.5f), geometry_->ruleY());
}

// Replaces the geometry only. Sprites, boards and buttons that were placed from the earlier values
// are not moved by this call.
void CoBitmapTable::resizeTableToFitScreenSize() {
    geometry_.emplace(ui::width(), ui::height());
}

Vec2 CoBitmapTable::getSquarePoint(int column, int row) const {
    return convertToWorldSpace({geometry_->getPositionX(column), geometry_->getPositionY(row)});
}

void CoBitmapTable::initBackground() {
    // Width and height are swapped on purpose: the picture fills the upright frame, 720 across and
    // 1280 tall in a 1280 by 720 scene.
    ui::picture(*this, "co_background.png")
        .stretch(ui::height(), ui::width())
        .at(ui::center())
        .z(kBackgroundZ);
}

void CoBitmapTable::initTableButton() {
    GameBitmapTable::initTableButton();
    const float w = ui::width();
    const float h = ui::height();
    // The row stands just above the frame's bottom edge, which lies below zero: at 1280 by 720 the
    // edge is at -280 and the row at about -230. The gold box is measured the same way from the
    // top edge at 1000.
    const float y = h / 2 - w / 2 + 0.07f * h;
    const TopButtons& buttons = getTopButtons();
    buttons.back->setPosition(w / 2 - 0.4f * h, y);
    buttons.chat->setPosition(w / 2 - 0.26f * h, y);
    buttons.settings->setPosition(w / 2 - 0.12f * h, y);
    buttons.topUp->setPosition(w / 2 + 0.12f * h, y);
    getGoldBox().setPosition(w / 2, h / 2 + w / 2 - 0.06f * h);

    // These two share the row and the menu with the base's buttons, at the free places right of
    // the top-up button, 0.14 of the height apart.
    const auto addButton = [&](const char* normal, const char* pressed, float x, Callback action) {
        return ui::button(getTopMenu(), normal, pressed, std::move(action)).fitHeight(0.1f * h).at(x, y);
    };
    surrenderButton_ = addButton("btn_xinthua_normal.png", "btn_xinthua_pressed.png", w / 2 + 0.4f * h,
                                 [this] { surrender(); });
    drawButton_ = addButton("btn_xinhoa_normal.png", "btn_xinhoa_pressed.png", w / 2 + 0.26f * h,
                            [this] { offerDraw(); });
    // Both start hidden, as no game is running while the table is being built.
    hideSurrenderAndDrawButton();
}

// Takes the same coordinates as the seats, so an invite sprite stands exactly where the player who
// fills the place will be drawn. Observers get none.
void CoBitmapTable::initInviteSprites() {
    for (const ViewPosition position : {CoBitmapPlayer::kLeft, CoBitmapPlayer::kRight}) {
        createInviteSprite(position, {CoBitmapPlayer::getPlayerPositionX(position),
                                      CoBitmapPlayer::getPlayerPositionY(position)});
    }
}

void CoBitmapTable::initChatLayer() {
    GameBitmapTable::initChatLayer();
    getChatBox().updateChatDialogToPortraitScreen();
    getChatLayer().setPinOnOpen(false);
}

void CoBitmapTable::placeStakeText() {
    Label& stake = getTableBetMoneyText();
    // The font size is set before the width is read below, because the centring depends on it.
    stake.setFontSize(geometry_->stakeTextHeight());
    stake.setAnchorPoint({0, 0});
    // The anchor is the label's lower left corner, so the text is centred by hand: 100 wide in a
    // 1280 scene, it starts at 590. Any change of the text needs this again.
    stake.setPosition(ui::width(0.5f) - stake.getScaledSize().width / 2, geometry_->stakeY());
}

void CoBitmapTable::setTableBetMoney(int bet) {
    GameBitmapTable::setTableBetMoney(bet);
    // A new amount can change the text's width, which would leave it off centre.
    placeStakeText();
}

// The boards lie exactly on top of one another and differ by tag. Each reports to this table as
// its view. Calling this twice would append a second set to boards_.
void CoBitmapTable::createBoards() {
    for (const int tag : kBoardTags) {
        auto board = add(GXBoard::create(geometry_->BOARD_WIDTH, geometry_->BOARD_HEIGHT))
                         .at(ui::width(0.5f), geometry_->BOARD_Y)
                         .z(kBoardZ)
                         .tag(tag);
        board->setView(this);
        boards_.push_back(board);
    }
}

void CoBitmapTable::createCcPieces() {
    for (int index = 0; index < kPieceCount; ++index) {
        // The array slot equals the piece's list index. getPiece() and getBoardPosition() rely on
        // that, so the order must not change.
        pieces_[static_cast<std::size_t>(index)] =
            add(CotuongBimapPiece::createWithListIndex(index, *geometry_));
    }
}

// Makes the three buttons once, without caption or action and parked off the board, so that later
// steps only have to fill and move them.
void CoBitmapTable::initCoButton() {
    const Vec2 away{geometry_->offBoard(), geometry_->offBoard()};
    for (std::size_t slot = 0; slot < actions_.size(); ++slot) {
        actions_[slot] = ui::button(getTopMenu(), "co_button.png", "", {}).at(away);
        const Size size = actions_[slot]->getContentSize();
        // The caption is sized and centred in the button's own content size, before the button is
        // fitted to the screen: a content height of 100 gives a font size of 40.
        actionCaptions_[slot] = ui::label(*actions_[slot], "", 0.4f * size.height, Face::Bold)
                                    .at(size.width / 2, size.height / 2);
        place(actions_[slot]).fitHeight(ui::height(kActionHeight));
    }
}

void CoBitmapTable::initSelectedSprite() {
    const float piece = geometry_->WIDTH;
    const Vec2 away{geometry_->offBoard(), geometry_->offBoard()};
    selectionRing_ = ui::picture(*this, "cochonquan.png").fitWidth(1.1f * piece).at(away);
    selectionRing_->runAction(act::repeatForever(act::rotateBy(kRingTurnSeconds, kRingTurnDegrees)));
    // The whole pool of move markers is made up front and waits off the board. Its size,
    // kMoveMarkerCount, limits how many target squares can be marked at once.
    for (auto& marker : moveMarkers_)
        marker = ui::picture(*this, "nuocdi.png").fitWidth(0.5f * piece).at(away);
    // For a piece 60 wide the two last-move marks are 36 and 66 wide, so the second one shows
    // around a piece while the first would be covered by it.
    lastMove_[0] = ui::picture(*this, "nuocvuadi.png").fitWidth(0.6f * piece).at(away).z(kMarkerZ);
    lastMove_[1] = ui::picture(*this, "nuocvuadi.png").fitWidth(1.1f * piece).at(away).z(kMarkerZ);
}

// All four overlays are built hidden, so announcing something during a game only needs to change
// their visibility.
void CoBitmapTable::updateTableItem() {
    const float bannerWidth = geometry_->BOARD_WIDTH / 3;
    // Over the board's upper half, clear of the stake and the gold box.
    drawBanner_ = ui::picture(*this, "hoa.png")
                      .fitWidth(bannerWidth)
                      .at(ui::width(0.5f), geometry_->BOARD_Y + geometry_->BOARD_HEIGHT / 4)
                      .z(kBannerZ)
                      .hidden();
    checkBanner_ = ui::picture(*this, "chieutuong.png")
                       .fitWidth(bannerWidth)
                       .at(ui::width(0.5f), geometry_->BOARD_Y)
                       .z(kBannerZ)
                       .hidden();
    dim_ = ui::picture(*this, "black.jpg")
               .stretch(ui::width(), ui::width())
               .at(ui::center())
               .opacity(kDimOpacity)
               .z(kDimZ)
               .hidden();
    startBanner_ = ui::picture(*this, "co_batdauchoi.png")
                       .fitWidth(ui::height(0.5f))
                       .at(ui::center())
                       .z(kStartBannerZ)
                       .hidden();
}

// Builds a fresh copy from the piece sprites on each call, so changing the result does not change
// the table.
CoPosition CoBitmapTable::getBoardPosition() const {
    CoPosition position(hasHiddenPieces());
    for (int index = 0; index < kPieceCount; ++index) position.piece(index) = getPiece(index).getState();
    // The loop fills only the piece list. The squares must be rebuilt from it before pieceAt() can
    // look one up.
    position.rebuildBoard();
    return position;
}

int CoBitmapTable::pieceAt(int column, int row) const {
    // A tap beside the board gives -1, just like an empty square. The check also keeps such
    // coordinates from reaching the lookup.
    if (!isColumn(column) || !isRow(row)) return -1;
    // Each call rebuilds the whole position, so code that tests many squares does better to take
    // getBoardPosition() once.
    return getBoardPosition().pieceAt(column, row);
}

std::string CoBitmapTable::getExitDuringGameTitle() const {
    return "Bạn sẽ bị thua ván này. Bạn có chắc chắn muốn thoát?";
}

std::string CoBitmapTable::ruleName(std::int8_t rule) {
    // Any value other than RevealCaptures gets the second caption, including one that names no
    // rule.
    return rule == static_cast<std::int8_t>(CoRule::RevealCaptures) ? "có lật quân ăn" : "không lật quân ăn";
}

}  // namespace pelvaro
