#include "tests/games/LayoutRules.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/Engine.h"
#include "games/shedding/chan/ChanBitmapCard.h"
#include "table/TableFelt.h"
#include "table/cards/BaseBitmapCard.h"
#include "table/cards/CardStyle.h"
#include "table/chat/ChatShowDialog.h"
#include "table/seat/M6GameBitmapPlayer.h"
#include "table/widgets/AutoContinue.h"
#include "table/widgets/StopWatch.h"
#include "ui/widgets/BitmapAlertText.h"
#include "ui/widgets/BitmapPot.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace layout {

/// What an item on the screen is, for the rules of where it may lie.
struct Seen {
    const ShownItem* item;
    /// The seat whose plate it is part of, if any.
    const GameBitmapPlayer* seat = nullptr;
    bool face = false;
    /// A word or an amount floating up, a seat's net result or one of its ribbons.
    bool placed = false;
    /// For a ribbon or a net result, the seat whose places hold it.
    const GameBitmapPlayer* placeOwner = nullptr;
    /// And which of the things in those places it is part of.
    const Node* placeItem = nullptr;
    bool card = false;
    /// For a card, the seat whose rows hold it; none for the table's own rows.
    const GameBitmapPlayer* cardOwner = nullptr;
    /// For a notice, a countdown, a clock or a pot: which one it is part of.
    const Node* mark = nullptr;
    /// The picture of the table's name on the felt.
    bool tableName = false;
    bool tilted = false;
    bool moving = false;
    /// A ribbon of a seat on its way in from afar.
    bool arriving = false;
};

}  // namespace layout

namespace {

using layout::Seen;

template <class T>
const T* ancestor(const Node* node) {
    for (; node; node = node->getParent())
        if (const auto* found = dynamic_cast<const T*>(node)) return found;
    return nullptr;
}

bool tilted(const Node* node) {
    for (; node; node = node->getParent())
        if (node->getRotation() != 0) return true;
    return false;
}

/// On its way somewhere, as a pot flying to its winner.
bool moving(const Node* node) {
    for (; node; node = node->getParent())
        if (node->hasRunningActions()) return true;
    return false;
}

/// Frames that only touch do not hide one another.
bool overlap(const Rect& a, const Rect& b) {
    const Rect both = a.intersection(b);
    return both.width > 2 && both.height > 2;
}

/// The buttons that a table lays on its felt, each a mark of its own.
constexpr std::array kTableButtons = {"btn_xem_noc.png", "btn_xem_ga.png", "thong_bao_chan.png"};

/// The notice, countdown, clock, pot or button of the table that the node is part of.
const Node* markOf(const Node* node) {
    if (const auto* button = dynamic_cast<const Sprite*>(node);
        button && std::ranges::find(kTableButtons, button->getTextureName()) != kTableButtons.end())
        return node;
    if (const Node* toast = ancestor<BitmapToast>(node)) return toast;
    if (const Node* countdown = ancestor<AutoContinue>(node)) return countdown;
    if (const Node* clock = ancestor<StopWatch>(node)) return clock;
    return ancestor<BitmapPot>(node);
}

/// The upright box around both boxes; an empty one leaves the other as it is.
Rect around(const Rect& a, const Rect& b) {
    if (a.isEmpty()) return b;
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

/// How far apart two boxes stand: none where they meet.
float gapBetween(const Rect& a, const Rect& b) {
    const float dx = std::max({0.0f, a.x - b.maxX(), b.x - a.maxX()});
    const float dy = std::max({0.0f, a.y - b.maxY(), b.y - a.maxY()});
    return std::hypot(dx, dy);
}

std::string describe(const ShownItem& item) {
    return fmt::format("{}{} at [{}, {}, {}, {}]", item.image, item.text, item.box.x, item.box.y,
                       item.box.maxX(), item.box.maxY());
}

/// A ribbon that lands in its place grows a little past it on the way, and one that comes from afar is
/// many times its size.
constexpr float kLandedRibbonScale = 1.5f;
/// In window heights: the least gap between the table's own cards and a seat's.
constexpr float kTableCardsGap = 0.02f;

/// The pass mark stands over the seat that has passed, as its own sign.
constexpr auto kPassMark = "lostturn.png";

/// What a seat draws over its own avatar: its frame, its level, its owner's badge and its turn clock.
constexpr std::array kSeatDecorations = {"player_frames.png", "level_icon.png", "table_owner.png",
                                         "time_frame.png"};

constexpr std::array kHeaderButtons = {"btn_gameback.png", "btn_chat.png", "btn_setting.png",
                                       "btn_payment.png"};

std::string owner(const Seen& card) {
    return card.cardOwner ? fmt::format("seat {}", card.cardOwner->getSeat()) : "the table";
}

/// Where a face-up card shows its rank and suit, from its box in window pixels; none for a card face down.
std::optional<Rect> indexOf(const Node& card, const Rect& box) {
    Rect part;
    if (const auto* playing = dynamic_cast<const BaseBitmapCard*>(&card)) {
        if (!playing->showsFace()) return std::nullopt;
        part = cardIndexBox(playing->getTextureType());
    } else if (const auto* chan = dynamic_cast<const ChanBitmapCard*>(&card)) {
        if (ChanBitmapCard::tileOf(chan->getCard(), chan->getFaceState()) ==
            ChanBitmapCard::tileOf(chan->getCard(), FaceState::Down))
            return std::nullopt;
        part = ChanBitmapCard::indexBox();
    } else {
        return std::nullopt;
    }
    return Rect{box.x + part.x * box.width, box.y + part.y * box.height, part.width * box.width,
                part.height * box.height};
}

/// A card by its number and suit, and where it lies.
std::string nameOf(const ShownItem& card) {
    std::string name = describe(card);
    if (const auto* playing = dynamic_cast<const BaseBitmapCard*>(card.node))
        name = fmt::format("{}/{} {}", playing->getNumber(), playing->getSuit(), name);
    else if (const auto* chan = dynamic_cast<const ChanBitmapCard*>(card.node))
        name = fmt::format("{}/{} {}", chan->getNumber(), chan->getSuit(), name);
    return fmt::format("the card {}", name);
}

}  // namespace

std::vector<Rule> knownFaults(GameId game, Size window) {
    /// A rule that a game does not hold yet, at one size or at both (an empty window).
    struct KnownFault {
        GameId game;
        Rule rule;
        Size window{};
    };
    // Each to be dropped once its table holds the rule.
    const std::vector<KnownFault> kKnownFaults = {};
    std::vector<Rule> rules;
    for (const KnownFault& fault : kKnownFaults)
        if (fault.game == game && (fault.window.width == 0 || fault.window == window))
            rules.push_back(fault.rule);
    return rules;
}

LayoutFixture::LayoutFixture(GameId game, Size window, std::vector<Rule> knownFaults)
    : game_(game), window_(window), knownFaults_(std::move(knownFaults)) {
    options().size = window;
}

bool LayoutFixture::holds(Rule rule) const {
    return std::ranges::find(knownFaults_, rule) == knownFaults_.end();
}

std::vector<std::string> hiddenIndexes(const std::vector<ShownItem>& shown) {
    struct Shown {
        const ShownItem* item;
        bool resting;
        std::optional<Rect> index;
    };
    std::vector<Shown> cards;
    for (const ShownItem& item : shown) {
        const bool card =
            dynamic_cast<const BaseBitmapCard*>(item.node) || dynamic_cast<const ChanBitmapCard*>(item.node);
        if (!card) continue;
        const bool resting = !tilted(item.node) && !moving(item.node);
        cards.push_back({&item, resting, resting ? indexOf(*item.node, item.box) : std::nullopt});
    }
    std::vector<std::string> hidden;
    for (std::size_t i = 0; i < cards.size(); ++i)
        for (std::size_t j = i + 1; j < cards.size() && cards[i].index; ++j)
            if (cards[j].resting && overlap(*cards[i].index, cards[j].item->box))
                hidden.push_back(fmt::format("the index of {} lies under {}", nameOf(*cards[i].item),
                                             nameOf(*cards[j].item)));
    return hidden;
}

/// Both places of a seat, from the table's coordinates to the window's pixels.
Rect LayoutFixture::windowBox(const Rect& word, const Rect& ribbon) const {
    const Vec2 a = toPixel({word.x, word.maxY()});
    const Vec2 b = toPixel({ribbon.maxX(), ribbon.y});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// A pot at rest beside its seat stands nearer that seat's plate than any other seat's, so that whose bet
/// it is reads at a glance.
void LayoutFixture::expectPotsBesideTheirSeats(const std::string& when,
                                               const std::vector<layout::Seen>& seen) const {
    std::map<const GameBitmapPlayer*, Rect> plates;
    for (const layout::Seen& one : seen)
        if (one.face) plates[one.seat] = around(plates[one.seat], one.item->box);
    for (const GameBitmapPlayer* seat : table().getGameLogic().getPlayers()) {
        const auto* six = dynamic_cast<const M6GameBitmapPlayer*>(seat);
        if (!six || !plates.contains(seat)) continue;
        const ViewPosition place = six->getTablePosition();
        const bool upperSide =
            place == M6GameBitmapPlayer::kUpperLeft || place == M6GameBitmapPlayer::kUpperRight;
        if (!holds(upperSide ? Rule::UpperSidePotsBesideTheirSeats : Rule::PotsBesideTheirSeats)) continue;
        Rect pot;
        for (const layout::Seen& one : seen)
            if (one.mark == &six->getPot() && !one.moving) pot = around(pot, one.item->box);
        if (pot.isEmpty()) continue;
        const float own = gapBetween(pot, plates[seat]);
        for (const auto& [other, plate] : plates)
            if (other != seat && gapBetween(pot, plate) <= own)
                ADD_FAILURE() << when << ": the pot of seat " << seat->getSeat() << " at [" << pot.x << ", "
                              << pot.y << ", " << pot.maxX() << ", " << pot.maxY() << "] stands "
                              << gapBetween(pot, plate) << " px from seat " << other->getSeat()
                              << "'s plate [" << plate.x << ", " << plate.y << ", " << plate.maxX() << ", "
                              << plate.maxY() << "] and " << own << " px from its own [" << plates[seat].x
                              << ", " << plates[seat].y << ", " << plates[seat].maxX() << ", "
                              << plates[seat].maxY() << "]";
    }
}

/// Every pot at rest lies on the felt, where the chips of a bet belong, and not on the rail or beyond it.
void LayoutFixture::expectPotsOnTheFelt(const std::string& when,
                                        const std::vector<layout::Seen>& seen) const {
    if (!holds(Rule::PotsOnTheFelt)) return;
    std::map<const Node*, Rect> pots;
    for (const layout::Seen& one : seen)
        if (one.mark && !one.moving && dynamic_cast<const BitmapPot*>(one.mark))
            pots[one.mark] = around(pots[one.mark], one.item->box);
    // The felt in the window's pixels.
    TableFelt felt = TableFelt::shown();
    const Vec2 a = toPixel({felt.box.x, felt.box.y});
    const Vec2 b = toPixel({felt.box.maxX(), felt.box.maxY()});
    const float scale = std::abs(b.x - a.x) / felt.box.width;
    felt = {{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)},
            {felt.corner.width * scale, felt.corner.height * scale}};
    for (const auto& [pot, box] : pots)
        if (!felt.holds(box))
            ADD_FAILURE() << when << ": the pot at [" << box.x << ", " << box.y << ", " << box.maxX() << ", "
                          << box.maxY() << "] reaches off the felt [" << felt.box.x << ", " << felt.box.y
                          << ", " << felt.box.maxX() << ", " << felt.box.maxY() << "]";
}

/// The cards that a six-seat table lays out as its own, as those shared by every hand at Poker, stand apart
/// from the seats' rows: level with a seat's cards and less than a card's width from them, they would read
/// as one row with them. (The cards in the middle of the other tables are a seat's last play.)
void LayoutFixture::expectTableCardsApart(const std::string& when,
                                          const std::vector<layout::Seen>& seen) const {
    const auto seats = table().getGameLogic().getPlayers();
    const bool sixSeats = std::ranges::any_of(
        seats, [](const GameBitmapPlayer* seat) { return dynamic_cast<const M6GameBitmapPlayer*>(seat); });
    if (!holds(Rule::TableCardsApart) || !sixSeats) return;
    const float gap = kTableCardsGap * window_.height;
    const auto resting = [](const layout::Seen& one) { return one.card && !one.moving && !one.tilted; };
    for (const layout::Seen& mine : seen) {
        if (!resting(mine) || mine.cardOwner) continue;
        const Rect& box = mine.item->box;
        for (const layout::Seen& other : seen) {
            if (!resting(other) || !other.cardOwner) continue;
            const Rect& card = other.item->box;
            const bool level = std::min(box.maxY(), card.maxY()) > std::max(box.y, card.y);
            const float least = level ? std::max(gap, box.width) : gap;
            if (gapBetween(box, card) < least)
                ADD_FAILURE() << when << ": the table's card " << describe(*mine.item) << " stands "
                              << gapBetween(box, card) << " px from seat " << other.cardOwner->getSeat()
                              << "'s card " << describe(*other.item) << (level ? ", level with it" : "");
            const auto* view = dynamic_cast<const BaseBitmapCard*>(other.item->node);
            const bool shown = view && view->getFaceState() == FaceState::Up;
            if (shown && other.cardOwner->getTablePosition() != kLocalPosition &&
                box.height < other.item->box.height - 1)
                ADD_FAILURE() << when << ": the table's card " << describe(*mine.item)
                              << " is smaller than seat " << other.cardOwner->getSeat() << "'s card "
                              << describe(*other.item);
        }
    }
}

/// While the table moves, only what stands in the seats' places is where it will stay.
void LayoutFixture::expectClear(const std::string& when, bool atRest) {
    const std::vector<ShownItem> shown = look();
    const auto seats = table().getGameLogic().getPlayers();
    const std::string tableName = getGameNameFile(game_);
    std::vector<layout::Seen> seen;
    for (const ShownItem& item : shown) {
        // The chat box is a pale sheet that slides down over the whole table, and leaves a sliver in
        // sight while it is up.
        if (ancestor<ChatShowDialog>(item.node)) continue;
        Seen one{.item = &item};
        one.seat = ancestor<GameBitmapPlayer>(item.node);
        for (const GameBitmapPlayer* seat : seats) {
            if (seat->isFacePart(*item.node)) one.face = true;
            if (!seat->isPlaceItem(*item.node)) continue;
            one.placed = true;
            one.placeOwner = seat;
            one.placeItem = item.node;
            while (one.placeItem->getParent() && one.placeItem->getParent() != seat->getParent())
                one.placeItem = one.placeItem->getParent();
            const Rect places = windowBox(seat->getWordPlace(), seat->getRibbonPlace());
            EXPECT_TRUE(places.contains(item.box.center()))
                << when << ": " << describe(item) << " stands away from the places of seat "
                << seat->getSeat();
            // A ribbon that flies in from afar, as an instant win's, still many times its size, passes over
            // the table as a pot flying to its winner does, and is held to the rules once it has landed.
            const Rect ribbon = windowBox(seat->getRibbonPlace(), seat->getRibbonPlace());
            one.arriving = moving(item.node) && item.box.width > kLandedRibbonScale * ribbon.width;
        }
        one.placed = one.placed || ancestor<BitmapAlertText>(item.node);
        const Node* card = ancestor<BaseBitmapCard>(item.node);
        if (!card) card = ancestor<ChanBitmapCard>(item.node);
        // A card's number and picture reach a little past its face, into the margin that a row leaves.
        if (card && card != item.node) continue;
        one.card = card != nullptr;
        if (card)
            for (const GameBitmapPlayer* seat : seats)
                if (seat->holdsCard(*card)) one.cardOwner = seat;
        one.mark = markOf(item.node);
        one.tableName = !tableName.empty() && item.image == tableName;
        one.tilted = tilted(item.node);
        one.moving = moving(item.node);
        seen.push_back(one);
    }
    const Size window = window_;
    const bool failedBefore = HasFailure();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const layout::Seen& one = seen[i];
        if (one.arriving) continue;
        const bool checked =
            one.placed || (atRest && !one.tilted && !one.moving && one.item->image != kPassMark);
        if (!checked) continue;
        const Rect& box = one.item->box;
        const bool inside =
            box.x >= -1 && box.y >= -1 && box.maxX() <= window.width + 1 && box.maxY() <= window.height + 1;
        if ((one.placed || one.card) && !inside)
            ADD_FAILURE() << when << ": " << describe(*one.item) << " is cut by the window's edge";
        for (std::size_t j = 0; j < seen.size(); ++j) {
            const layout::Seen& other = seen[j];
            if (other.arriving) continue;
            // A seat hides its own face only behind its own decorations.
            const bool own = one.seat && one.seat == other.seat && !one.face && !one.item->image.empty() &&
                             std::ranges::find(kSeatDecorations, one.item->image) == kSeatDecorations.end();
            if (own && other.face && j < i && overlap(box, other.item->box))
                ADD_FAILURE() << when << ": seat " << one.seat->getSeat() << " hides its "
                              << describe(*other.item) << " behind " << describe(*one.item);
            // Nor does its result cover a ribbon of its places and leave a sliver of it in sight.
            if (atRest && one.placeOwner && one.placeOwner == other.seat && j > i && !other.moving &&
                !other.placed && overlap(box, other.item->box))
                ADD_FAILURE() << when << ": seat " << one.placeOwner->getSeat() << " hides its "
                              << describe(*one.item) << " behind " << describe(*other.item);
            if (!one.seat && other.face && j < i && overlap(box, other.item->box))
                ADD_FAILURE() << when << ": " << describe(*one.item) << " lies over seat "
                              << other.seat->getSeat() << "'s " << describe(*other.item);
            if (holds(Rule::PlaceItemsApart) && atRest && one.placeOwner &&
                one.placeOwner == other.placeOwner && one.placeItem != other.placeItem && j > i &&
                !one.moving && !other.moving && overlap(box, other.item->box))
                ADD_FAILURE() << when << ": seat " << one.placeOwner->getSeat() << "'s "
                              << describe(*one.item) << " and " << describe(*other.item)
                              << " lie over one another in its places";
            // A word, an amount or a ribbon stands clear of every card that has come to rest, the
            // seat's own too: in its places, beside the plate and beyond the rows.
            const bool resting = other.card && !other.moving && !other.tilted;
            if (holds(Rule::PlacesClearOfCards) && one.placed && resting && overlap(box, other.item->box))
                ADD_FAILURE() << when << ": " << describe(*one.item) << " lies over the card "
                              << describe(*other.item);
            // A seat's cards leave those of the other seats and of the table in sight.
            if (holds(Rule::CardsClearOfOtherRows) && one.card && !one.tilted && resting && j < i &&
                one.cardOwner != other.cardOwner && overlap(box, other.item->box))
                ADD_FAILURE() << when << ": the card " << describe(*one.item) << " of " << owner(one)
                              << " lies over the card " << describe(*other.item) << " of " << owner(other);
            // What the table says, counts and holds lies beside the seats and the cards, and clear of the
            // table's name; a pot flying to its winner passes over them.
            const bool marked = one.mark && !one.moving;
            const bool markable = other.face || other.placed || (other.card && !other.moving) ||
                                  (other.mark && other.mark != one.mark && !other.moving);
            if (holds(Rule::MarksClearOfTheTable) && marked && markable && (j < i || !other.mark) &&
                overlap(box, other.item->box))
                ADD_FAILURE() << when << ": " << describe(*one.item) << " lies over "
                              << describe(*other.item);
            if (holds(Rule::TableNameInSight) && other.tableName && j < i &&
                (one.card || one.placed || one.mark) && !one.moving && overlap(box, other.item->box))
                ADD_FAILURE() << when << ": " << describe(*one.item) << " lies over the table's name";
            const bool header = std::ranges::find(kHeaderButtons, other.item->image) != kHeaderButtons.end();
            if (header && (one.placed || one.card) && overlap(box, other.item->box))
                ADD_FAILURE() << when << ": " << describe(*one.item) << " lies over the header's "
                              << describe(*other.item);
        }
    }
    if (atRest && holds(Rule::IndexesInSight))
        for (const std::string& hidden : hiddenIndexes(shown)) ADD_FAILURE() << when << ": " << hidden;
    if (atRest) {
        expectPotsBesideTheirSeats(when, seen);
        expectPotsOnTheFelt(when, seen);
        expectTableCardsApart(when, seen);
    }
    if (HasFailure() && !failedBefore)
        shot(fmt::format("seats-fault-{}-{}x{}", toInt(game_), window.width, window.height));
}

void LayoutFixture::playAndLook(const Move& move, const std::string& name) {
    for (int look = 0; serverTable().isPlaying() && look < 150 && !HasFailure(); ++look) {
        for (int step = 0; step < 8 && serverTable().isPlaying() && !HasFailure(); ++step) {
            wait(0.25);
            if (move) move(*this);
            expectClear(fmt::format("look {}, step {}", look, step), false);
        }
        ASSERT_NO_FATAL_FAILURE(pauseTable());
        expectClear(fmt::format("look {} at rest", look), true);
        serverTable().setPaused(false);
    }
    ASSERT_FALSE(serverTable().isPlaying()) << "the hand does not end";
    ASSERT_NO_FATAL_FAILURE(pauseTable());
    ASSERT_TRUE(waitUntil([&] { return !isHandInProgress(table().getGameStatus()); }, 60));
    for (int second = 0; second < 4 && !HasFailure(); ++second) {
        wait(1);
        expectClear(fmt::format("{} s after the end", second + 1), second > 0);
    }
    shot(fmt::format("{}-{}-{}x{}", name, toInt(game_), window_.width, window_.height));
    // The totals stay while the table waits for the next hand, its seats back in their places.
    if (HasFailure() || !sees("Tiếp tục")) return;
    tapText("Tiếp tục");
    wait(1);
    // A player left short of the stake goes back to the rooms.
    if (!screen<GameBitmapTable>()) return;
    expectClear("after \"Tiếp tục\"", true);
}

}  // namespace pelvaro
