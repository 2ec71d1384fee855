/*
 * Shows the rooms as a horizontal strip of numbered cells with fill bars, beside a button that
 * lets the server find a table. Rooms are kept sorted by id in the same order as the cells, so a
 * strip position is also an index into rooms_, and each cell carries its room id as tag. The
 * current room is read from the session each time; updateLayout must run after it changes to move
 * the marker and scroll to it.
 */
#include "lobby/rooms/RoomListView.h"

#include <algorithm>

#include "core/net/requests/LobbyRequests.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "engine/Log.h"
#include "engine/TableView.h"
#include "lobby/rooms/GameScreen.h"
#include "ui/Layout.h"
#include "ui/Palette.h"
#include "ui/kit/CMButton.h"

namespace pelvaro {
namespace {

enum CellPart { kName = 1, kFillBar, kGrayBar, kMarker = 5 };

/// The size that the play button is measured by.
Size nominalCellSize() {
    return {ui::height() / 3, ui::height() / 8};
}

/// Rooms fill the strip evenly, so that at rest none is cut in two against the play button.
Size roomCellSize(float stripWidth) {
    const Size nominal = nominalCellSize();
    return {TableView::evenCellLength(stripWidth, nominal.width), nominal.height};
}

Color fillColor(int percent) {
    // A limit belongs to the band above it: 49 is green, 50 yellow, 79 yellow and 80 red.
    return percent < 50 ? palette::kGreen : percent < 80 ? palette::kYellow : palette::kRed;
}

Ref<Node> makeCell(const RoomInfo& room, int number, Size size) {
    const auto [width, height] = size;
    auto cell = Node::create();
    cell->setTag(room.roomId);
    ui::picture(*cell, "active_room.png")
        .stretch(width, height)
        .at(width / 2, height / 2)
        .tag(kMarker)
        .hidden();
    ui::label(*cell, RoomListView::formatRoomName(number), 0.35f * height)
        .at(width / 2, 0.65f * height)
        .tag(kName);

    const auto addBar = [&cell, size](Color color, int tag) {
        return ui::picture(*cell, "progress_bar.png")
            .stretch(0.7f * size.width, 0.1f * size.height)
            .color(color)
            .anchor(0, 0.5f)
            .at(0.15f * size.width, 0.35f * size.height)
            .tag(tag);
    };
    addBar(colors::kGray, kGrayBar);
    // Keeps an out-of-range value from giving a bar of negative width or one longer than the gray
    // bar behind it.
    const int fill = std::clamp(room.fill, 0, 100);
    auto bar = addBar(fillColor(fill), kFillBar);
    const Size whole = bar->getContentSize();
    // Cuts the picture instead of squeezing it. The bar is anchored at its left end, so a fill of
    // 25 leaves the left quarter in place over the gray.
    bar->setTextureRect({0, 0, whole.width * static_cast<float>(fill) / 100, whole.height});
    return cell;
}

}  // namespace

RoomListView::RoomListView(GameScreen& lobby, RoomTypes type, std::vector<RoomInfo> rooms)
    : lobby_(lobby), type_(type) {
    const Size cell = nominalCellSize();
    auto play = add(make<HMQCommon::CMButton>("button_play.png", "button_play_pressed.png"))
                    .fitInside(0.8f * cell.width, 0.8f * cell.height)
                    .z(2);
    play.at(ui::width() - play->getWidth() / 2, ui::height() - 1.5f * cell.height);
    play->setCallback([this] { playNow(); });

    const float stripWidth = ui::width() - play->getWidth();
    cell_ = roomCellSize(stripWidth);
    strip_ = add(TableView::create({stripWidth, cell.height}, Direction::Horizontal))
                 .at(0, ui::height() - 2.06f * cell.height);
    strip_->settleOnCells(cell_.width);
    strip_->setCellTouchedCallback([this](int position) {
        const int roomId = rooms_[static_cast<std::size_t>(position)].roomId;
        // Touching the current room does nothing, so it is not joined again.
        if (roomId != SessionManager::getInstance().roomId) lobby_.joinRoom(roomId);
    });

    auto shadow = ui::picture(*this, "button_play_shadow.png").fitHeight(0.87f * cell.height).z(1);
    shadow.at(stripWidth - shadow->getScaledSize().width / 3, play->getPositionY() + 0.56f * cell.height);
    // Comes last, as it needs both the strip and the cell size.
    setRoomInfo(std::move(rooms));
}

std::string RoomListView::formatRoomName(int number) {
    return fmt::format("PHÒNG {}", number);
}

void RoomListView::setRoomInfo(std::vector<RoomInfo> rooms) {
    rooms_ = std::move(rooms);
    // Numbers follow the sorted position, not the id: rooms 12, 7 and 9 are shown as 7, 9 and 12
    // and named 1, 2 and 3. The name of a room can therefore change when the list does.
    std::ranges::sort(rooms_, {}, &RoomInfo::roomId);
    std::vector<Ref<Node>> cells;
    for (const RoomInfo& room : rooms_) {
        log::debug("RoomId: {}", room.roomId);
        cells.push_back(makeCell(room, static_cast<int>(cells.size()) + 1, cell_));
    }
    // Kept and put back, so that a refreshed list stays where the player had scrolled it.
    const Vec2 offset = strip_->getContentOffset();
    strip_->setCells(std::move(cells), cell_);
    strip_->setContentOffset(offset);
}

void RoomListView::updateLayout() {
    const int roomId = SessionManager::getInstance().roomId;
    if (roomId == kNoRoom) return;
    const int marked = getRoomIndex(roomId);
    for (int i = 0; i < strip_->getCellCount(); ++i)
        strip_->cellAtIndex(i)->getChildByTag(kMarker)->setVisible(i == marked);
    // Scrolls only when the marked position changes; otherwise each update would pull the strip
    // back from where the player dragged it. A current room that is not in this list leaves no
    // marker and no scroll.
    if (marked >= 0 && marked != std::exchange(lastMarked_, marked)) scrollTo(marked);
}

// Moves the strip no further than needed to show the cell and its neighbour on each side. With
// cells 100 wide, a view of 400 and offset 0, position 5 gives limits of -400 and -300, so the
// strip moves to -300 and cells 3 to 6 are seen.
void RoomListView::scrollTo(int position) {
    const auto edge = [this](int index) { return static_cast<float>(index) * cell_.width; };
    const float showsFirst = -edge(std::max(position - 1, 0));
    const float showsLast =
        strip_->getViewSize().width - edge(std::min(position + 2, strip_->getCellCount()));
    const auto [x, y] = strip_->getContentOffset();
    const float wanted = x < showsFirst ? showsFirst : std::min(x, showsLast);
    // The upper bound is applied last and so wins if the two cross, a case in which std::clamp
    // would be undefined.
    const float target =
        std::min(std::max(wanted, strip_->minContainerOffset().x), strip_->maxContainerOffset().x);
    strip_->setContentOffsetInDuration({target, y}, 0.1f);
}

int RoomListView::getRoomIndex(int roomId) const {
    const auto found = std::ranges::find(rooms_, roomId, &RoomInfo::roomId);
    return found == rooms_.end() ? -1 : static_cast<int>(found - rooms_.begin());
}

int RoomListView::neighbour(int step) const {
    const int current = getRoomIndex(SessionManager::getInstance().roomId);
    // An unlisted current room has no neighbours. A step off either end counts as no room when the
    // strip gives no cell there.
    const Node* cell = current < 0 ? nullptr : strip_->cellAtIndex(current + step);
    return cell ? cell->getTag() : kNoRoom;
}

void RoomListView::playNow() {
    FacebookLog::logEvent("buttonpress", "buttonName", "choingay");
    lobby_.showBusy();
    send<AutoFindTableCommand>();
}

}  // namespace pelvaro
