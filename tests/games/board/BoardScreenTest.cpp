/*
 * Drives the client's board tables by playing the server's part: packets go in through announce,
 * taps go in through the screen, and results are read from what is drawn, heard, sent and held in
 * the table. BoardScreen::start brings a table to a fresh game with the practice server paused,
 * and has to run before the helpers that use seats or cash. Squares in packets are the first
 * seat's while tapped squares are the player's own view, so second-seat tests keep the two apart.
 * BoardLayout and BoardDialogs repeat their tests at two window sizes. The observer, clock and
 * dealer tests leave the practice server running and wait for its answers.
 */
#include <fmt/format.h>

#include "core/session/ServerSettings.h"
#include "games/board/CoSettingDialog.h"
#include "games/board/CotuongBitmapTable.h"
#include "games/board/CoupBitmapTable.h"
#include "table/dialogs/CoPlayerListViewDialog.h"
#include "tests/games/board/BoardPlayer.h"
#include "ui/kit/CMCheckBox.h"
#include "ui/kit/CMEditBox.h"

namespace pelvaro {
namespace {

// List indices of the opening table.
constexpr int kCannon = 7, kTheirHorse = 26, kTheirCannon = 23;

/// The test speaks for the server; I play one computer player.
class BoardScreen : public TableFixture {
protected:
    void start(GameId game, bool first) {
        // A fatal failure inside sitDown would return from sitDown alone; the wrapper makes start
        // return as well instead of going on without a table.
        ASSERT_NO_FATAL_FAILURE(sitDown(game, {.players = 2, .owner = first}));
        if (first) {
            ASSERT_TRUE(waitUntil([&] { return serverTable().readySeats().size() == 2; }));
        }
        pauseTable();
        if (!first) {
            tapText("Sẵn sàng");
            ASSERT_TRUE(waitUntil([&] { return table().amIReady(); }));
        }
        // Silenced requests get no answer from the practice server but are still recorded, so a
        // test can count them and announce whatever reply it wants.
        for (const Request request : {Request::MovePiece, Request::ChessOffer, Request::SetupCoTable,
                                      Request::UpdateObserverStatus, Request::GetGameTableInfor})
            peer().silence(request);
        me_ = mySeat();
        // Works because two players take seats 0 and 1: the other one is 1 - 0 = 1 or 1 - 1 = 0.
        other_ = 1 - me_;
        // The seat named first in Start makes the first move.
        announce(Packet(CoEvent::Start).bytes(first ? me_ : other_, first ? other_ : me_));
        wait(1.5);
        // The cash is taken after the start, so gain measures what the game itself moves.
        for (const Seat seat : {me_, other_}) cashBefore_[seat] = table().getPlayer(seat)->getCash();
        // Readying and starting may have sent requests; they are dropped so that counts in the
        // tests begin at zero.
        peer().forgetRequests();
    }
    /// In the first seat's squares.
    void announceMove(int fromColumn, int fromRow, int toColumn, int toRow) {
        // The number after the squares is the mover's remaining time in seconds: after one such
        // move that seat's clock reads 800, while the one that has not moved still reads 900.
        announce(Packet(CoEvent::Move).bytes(fromColumn, fromRow, toColumn, toRow).int32(800));
    }
    CoBitmapTable& board() { return table<CoBitmapTable>(); }
    // Takes squares as the player sees them, with row 0 at the bottom. For the second seat these
    // differ from the ones in announceMove: my (1, 2) is (8 - 1, 9 - 2) = (7, 7) there.
    void tapSquare(int column, int row) { tap(toPixel(board().getSquarePoint(column, row))); }
    // Gives the raw bytes of the latest request of this kind, or an empty string when there is
    // none, so it can be polled inside waitUntil before anything has been sent.
    std::string lastSent(Request request) {
        const auto sent = peer().requests(request);
        return sent.empty() ? "" : sent.back().getSource().getBytes();
    }
    // Goes through the event form so that the expected packet is compared in the same byte form as
    // the one lastSent returns.
    static std::string bytesOf(const Packet& packet) { return packet.toEvent().getSource().getBytes(); }
    // Signed and counted from the snapshot in start: 950 for a winner at the usual stake, -1000
    // for the loser.
    int gain(Seat seat) { return table().getPlayer(seat)->getCash() - cashBefore_[seat]; }
    /// The move markers that are on the board.
    int markedSquares() {
        int marked = 0;
        // A marker that is not in use may keep its node, so the texture alone is not enough: it
        // also has to be shown and to lie right of x = 0.
        for (const Sprite* marker : findAll<Sprite>())
            if (marker->getTextureName() == "nuocdi.png" && marker->isShown() && marker->getPositionX() > 0)
                ++marked;
        return marked;
    }

    Seat me_ = 0;
    Seat other_ = 1;
    // Indexed by seat, which is why seats 0 and 1 are the ones it can hold.
    std::array<int, 2> cashBefore_{};
};

TEST_F(BoardScreen, TheTableIsTurnedForAPhoneHeldUpright) {
    start(GameId::Cotuong, true);
    shot("cotuong-opening");
    const auto items = look();
    const auto picture = std::ranges::find(items, std::string("ccboard.png"), &ShownItem::image);
    ASSERT_NE(picture, items.end());
    // The window stands upright, and the board with it: taller than wide.
    EXPECT_GT(picture->box.height, picture->box.width);
    // My pieces are at the bottom of it, the first of them on the left.
    const Vec2 myKing = toPixel(board().getSquarePoint(4, 0));
    // Row 9 is the far side's back row. Pixel y grows downwards, so the king at the bottom of the
    // screen has the larger y.
    const Vec2 theirKing = toPixel(board().getSquarePoint(4, 9));
    EXPECT_GT(myKing.y, theirKing.y);
    EXPECT_LT(toPixel(board().getSquarePoint(0, 0)).x, toPixel(board().getSquarePoint(8, 0)).x);
    EXPECT_TRUE(seesImage("btn_xinhoa_normal.png"));
    EXPECT_TRUE(seesImage("btn_xinthua_normal.png"));
    EXPECT_TRUE(heard("co_gong.mp3"));
    // start has already let 1.5 s pass, so the banner is looked for about 1.6 s after the Start
    // packet.
    wait(0.1);
    EXPECT_FALSE(seesImage("co_batdauchoi.png")) << "the start banner goes after a moment";
}

TEST_F(BoardScreen, MarksWhereASelectedPieceMayGoAndSendsWhateverSquareIsTapped) {
    start(GameId::Cotuong, true);
    // From (1, 0) the horse reaches (0, 2) and (2, 2); the jump to (3, 1) is blocked by the piece
    // beside it on (2, 0). That gives the two markers.
    tapSquare(1, 0);  // a horse: two jumps
    EXPECT_EQ(board().getSelectedIndex(), 9);
    EXPECT_EQ(markedSquares(), 2);
    // A second tap on the selected piece lets it go, markers included, and sends nothing.
    tapSquare(1, 0);
    EXPECT_EQ(board().getSelectedIndex(), -1);
    EXPECT_EQ(markedSquares(), 0);

    tapSquare(1, 2);  // the cannon, which can take their horse over their cannon
    EXPECT_EQ(board().getSelectedIndex(), kCannon);
    // A capture is shown on the victim itself, by the last of its child nodes, and not by a move
    // marker. Adding a child behind that one would break this check.
    EXPECT_TRUE(board().getPiece(kTheirHorse).getChildren().back()->isVisible());
    // The empty squares in the cannon's reach: one below it, four above up to (1, 6), one to the
    // left and five to the right up to (6, 2). 1 + 4 + 1 + 5 = 11; the horse it can take is not
    // among them.
    EXPECT_EQ(markedSquares(), 11);
    shot("cotuong-selected");
    tapSquare(0, 0);  // another own piece takes the selection
    EXPECT_EQ(board().getSelectedIndex(), 5);
    // The chariot holds the selection now, so the cannon has to be selected again before a target
    // square is tapped.
    tapSquare(1, 2);
    tapSquare(3, 5);  // not marked, and sent all the same: the server judges
    ASSERT_TRUE(waitForRequest(Request::MovePiece));
    EXPECT_EQ(lastSent(Request::MovePiece), bytesOf(Packet(Request::MovePiece).bytes(1, 2, 3, 5)));
    EXPECT_EQ(peer().count(Request::MovePiece), 1) << "only the top one of the stacked boards answers";

    // The server announces another move than the one asked for, so column 4 can come from the
    // announcement alone and not from the tap.
    announceMove(1, 2, 4, 2);
    EXPECT_EQ(board().getPiece(kCannon).getColumn(), 4);
    EXPECT_EQ(board().getSideToMove(), 1);
    EXPECT_TRUE(heard("co_di_chuyen.mp3"));
    peer().forgetRequests();
    // Selecting the chariot and stepping it one square forward would be a legal move, so the turn
    // is what keeps it from being sent.
    tapSquare(0, 0);
    tapSquare(0, 1);
    EXPECT_EQ(peer().count(Request::MovePiece), 0) << "not my turn";
    shot("cotuong-move");
}

TEST_F(BoardScreen, TheSecondSeatSeesItsOwnPiecesBelowAndSpeaksInTheFirstSeatsSquares) {
    start(GameId::Cotuong, false);
    EXPECT_TRUE(board().isMirrored());
    // Sides are counted from the player: 0 is mine and 1 the opponent's, whoever sits in the first
    // seat. Here the first seat begins, hence 1.
    EXPECT_EQ(board().getSideToMove(), 1);
    // The first seat's cannon from its left... which is on my right.
    announceMove(1, 2, 4, 2);
    // The announced (1, 2) to (4, 2) becomes (7, 7) to (4, 7) in my view, by 8 - column and 9 -
    // row.
    EXPECT_EQ(board().getPiece(kTheirCannon).getColumn(), 4);
    EXPECT_EQ(board().getPiece(kTheirCannon).getRow(), 7);
    EXPECT_EQ(board().getSideToMove(), 0);

    tapSquare(1, 2);
    tapSquare(4, 2);
    ASSERT_TRUE(waitForRequest(Request::MovePiece));
    // The way back of the same turn: my taps on (1, 2) and (4, 2) have to leave as (7, 7) and (4,
    // 7), or the server would move another piece.
    EXPECT_EQ(lastSent(Request::MovePiece), bytesOf(Packet(Request::MovePiece).bytes(7, 7, 4, 7)));
    announceMove(7, 7, 4, 7);

    // The server's sum of the same board.
    CoPosition server;
    // This position is kept as the first seat sees it: index 7 is that seat's cannon, and mine
    // follows kSidePieceCount later at 23. The client counts its own pieces first, so the two have
    // to agree on one view before their sums can match.
    server.move(kCannon, 4, 2);
    server.move(kCannon + kSidePieceCount, 4, 7);
    announce(Packet(CoEvent::Hash).int32(server.hashCode(false)));
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 0);
    // Adding one and taking the remainder always gives a different sum that stays below 1000: 41
    // becomes 42, and 999 becomes 0. The one mismatch must lead to exactly one request for the
    // whole table.
    announce(Packet(CoEvent::Hash).int32((server.hashCode(false) + 1) % 1000));
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 1);
}

TEST_F(BoardScreen, ACheckIsHeardWithTheServersNotice) {
    start(GameId::Cotuong, true);
    // The cannon to the middle file, then the soldier in front of it steps aside: a check through the one
    // piece left between.
    announceMove(1, 2, 4, 2);
    announceMove(0, 6, 0, 5);
    announceMove(4, 3, 4, 4);
    announceMove(0, 5, 0, 4);
    // Throws away the sounds recorded so far, the gong of the start and those of the earlier
    // moves, so that what is heard below belongs to the checking move and its notice.
    std::ignore = calls();
    // With the soldier gone from column 4, their soldier on (4, 6) is the one piece left between
    // my cannon on (4, 2) and their king on (4, 9). The move stays without its usual sound, and
    // the gong comes with the notice.
    announceMove(4, 4, 3, 4);
    EXPECT_FALSE(heard("co_di_chuyen.mp3"));
    announce(Packet(CoEvent::Notice).bytes(CoNotice::Check, other_));
    EXPECT_TRUE(heard("co_gong.mp3"));
    EXPECT_TRUE(seesImage("chieutuong.png"));
    shot("cotuong-check");
    wait(2);
    EXPECT_FALSE(seesImage("chieutuong.png"));
    announce(Packet(CoEvent::Notice).bytes(CoNotice::Resigned, other_));
    EXPECT_TRUE(seesPart(" đầu hàng"));
    announce(Packet(CoEvent::Notice).bytes(CoNotice::TimeUp, 17));
    // The expected text begins with the space that follows a name, which shows that the name's
    // place was left empty.
    EXPECT_TRUE(sees(" hết thời gian")) << "without a name for an empty seat";
}

TEST_F(BoardScreen, DrawOffers) {
    // The other seat has the first move, so the first tap on the draw button falls outside my turn
    // and must be turned down on the spot, without a request.
    start(GameId::Cotuong, false);
    tapImage("btn_xinhoa_normal.png");
    EXPECT_TRUE(sees("Bạn chỉ được đề nghị hòa khi đến lượt"));
    EXPECT_EQ(peer().count(Request::ChessOffer), 0);

    // The first seat's move hands me the turn; the same button now asks for confirmation instead.
    announceMove(1, 2, 4, 2);
    tapImage("btn_xinhoa_normal.png");
    ASSERT_TRUE(sees("Bạn chắc chắn muốn hòa không ?"));
    tapText("Đồng ý");
    ASSERT_TRUE(waitForRequest(Request::ChessOffer));
    EXPECT_EQ(lastSent(Request::ChessOffer), bytesOf(Packet(Request::ChessOffer, ChessOffer::AskForDraw)));
    announce(Packet(CoEvent::Offer, CoOffer::DrawRefused));
    EXPECT_TRUE(sees("Đối phương đã từ chối hòa"));

    announce(Packet(CoEvent::Offer, CoOffer::DrawOffered));
    ASSERT_TRUE(sees("Đối phương muốn hòa. Bạn có đồng ý không ?"));
    shot("cotuong-draw-offer");
    tapText("Thôi");
    // Waiting for a ChessOffer would succeed at once, since the AskForDraw from above is already
    // recorded. The wait is therefore for the latest one to carry the refusal.
    ASSERT_TRUE(waitUntil([&] {
        return lastSent(Request::ChessOffer) == bytesOf(Packet(Request::ChessOffer, ChessOffer::RefuseDraw));
    }));
    // A second offer is needed because the first was answered. Its acceptance is again told apart
    // from the earlier requests by its bytes.
    announce(Packet(CoEvent::Offer, CoOffer::DrawOffered));
    tapText("Đồng ý");
    ASSERT_TRUE(waitUntil([&] {
        return lastSent(Request::ChessOffer) == bytesOf(Packet(Request::ChessOffer, ChessOffer::AcceptDraw));
    }));
    announce(Packet(CoEvent::Offer, CoOffer::DrawAgreed));
    EXPECT_TRUE(sees("Hai đối thủ đã bắt tay nhau đồng ý hòa"));
    // A winner of -1 means that nobody won, so the table shows the draw banner and no cash moves.
    announce(Packet(CoEvent::Finish).byte(-1));
    EXPECT_TRUE(seesImage("hoa.png"));
    EXPECT_EQ(gain(me_), 0);
    EXPECT_EQ(gain(other_), 0);
    shot("cotuong-draw");
}

// The server stops a game that has gone on too long without a winner, here just after a check: the table says
// that it was drawn for as long as it shows the ending, and nobody pays.
TEST_F(BoardScreen, AGameEndedWithoutAWinnerSaysItWasDrawnUntilTheNextBegins) {
    start(GameId::Cotuong, true);
    announceMove(1, 2, 4, 2);
    // Drops the sounds up to here, so that the check on the win and lose sounds covers just the
    // notice and the ending.
    std::ignore = calls();
    announce(Packet(CoEvent::Notice).bytes(CoNotice::Check, me_));
    announce(Packet(CoEvent::Finish).byte(-1));
    EXPECT_FALSE(heard("co_thang.mp3") || heard("co_thua.mp3"));
    EXPECT_EQ(board().getShownActions(), (std::vector<std::string>{"Đứng dậy", "Tiếp tục"}));
    // Eight looks, from 0 to 3.5 s after the end, to catch a banner that vanishes or is replaced
    // in between and not just one missing at the start.
    for (double waited = 0; waited < 4; waited += 0.5) {
        EXPECT_TRUE(seesImage("hoa.png")) << waited << " s after the end";
        wait(0.5);
    }
    EXPECT_FALSE(seesImage("Thang.png") || seesImage("Thua.png"));
    EXPECT_EQ(gain(me_), 0);
    EXPECT_EQ(gain(other_), 0);
    shot("cotuong-drawn");
    // Returning to Waiting is what clears the ending, so the banner's absence is checked after
    // that and not after a fixed time.
    ASSERT_TRUE(waitUntil([&] { return board().getGameStatus() == GameStatus::Waiting; }));
    EXPECT_FALSE(seesImage("hoa.png")) << "the table is cleared for the next game";
}

TEST_F(BoardScreen, ResigningAsksFirst) {
    start(GameId::Cotuong, true);
    tapImage("btn_xinthua_normal.png");
    ASSERT_TRUE(sees("Bạn chắc chắn muốn chịu thua ?"));
    tapText("Đồng ý");
    ASSERT_TRUE(waitForRequest(Request::ChessOffer));
    EXPECT_EQ(lastSent(Request::ChessOffer), bytesOf(Packet(Request::ChessOffer, ChessOffer::Resign)));
    // The resignation has been sent but the server has not announced an ending, so the game still
    // counts as running and leaving it has to ask first.
    back();
    EXPECT_TRUE(sees("Bạn sẽ bị thua ván này. Bạn có chắc chắn muốn thoát?"));
}

TEST_F(BoardScreen, TheWinnerTakesTheStakeLessTheFee) {
    start(GameId::Cotuong, true);
    announce(Packet(CoEvent::Finish).byte(me_));
    // The stake is 1000 and the winner pays a fee of 5% on it: 1000 - 50 = 950. The loser pays the
    // full 1000.
    EXPECT_EQ(gain(me_), 950);
    EXPECT_EQ(gain(other_), -1000);
    EXPECT_TRUE(seesImage("Thang.png"));
    EXPECT_TRUE(heard("co_thang.mp3"));
    EXPECT_EQ(board().getShownActions(), (std::vector<std::string>{"Đứng dậy", "Tiếp tục"}));
    wait(1);
    shot("cotuong-end");
}

// A game begins only for players who ask for it, so nothing counts down to one; and the clocks keep the last
// game's times until the next begins.
TEST_F(BoardScreen, BetweenGamesTheTableSaysWhatItWaitsFor) {
    start(GameId::Cotuong, false);
    const auto clockOf = [this](Seat seat) { return board().getPlayer(seat)->getRemainTime(); };
    announceMove(1, 2, 4, 2);  // the first seat's, told with 800 s left
    announce(Packet(CoEvent::Finish).byte(other_));
    EXPECT_EQ(board().getShownActions(), (std::vector<std::string>{"Đứng dậy", "Tiếp tục"}));
    // Sixteen looks across the ending and the return to waiting, since a countdown text could
    // appear at any point of it.
    for (double waited = 0; waited < 8; waited += 0.5) {
        EXPECT_FALSE(seesImage("continue_text.png")) << waited << " s after the end";
        wait(0.5);
    }
    // The count to the continue has run all the same.
    ASSERT_TRUE(waitUntil([&] { return board().getGameStatus() == GameStatus::Waiting; }));
    // The same place now offers a different pair of actions: to continue belongs to the ending, to
    // be ready belongs to the wait for a next game.
    EXPECT_EQ(board().getShownActions(), (std::vector<std::string>{"Đứng dậy", "Sẵn sàng"}));
    EXPECT_FALSE(seesImage("continue_text.png"));
    EXPECT_EQ(clockOf(other_), 800);
    EXPECT_EQ(clockOf(me_), 900);

    tapText("Sẵn sàng");
    ASSERT_TRUE(waitUntil([&] { return board().amIReady(); }));
    // A new Start gives the first seat its full time back, so nothing of the 800 is carried over.
    announce(Packet(CoEvent::Start).bytes(other_, me_));
    EXPECT_EQ(clockOf(other_), 900);
}

TEST_F(BoardScreen, AGameWhoseLoserHasGoneEndsWithoutMoney) {
    start(GameId::Cotuong, true);
    // The seat is empty by the time the winner is named. That is why just my own cash is compared
    // below: nothing is credited without a loser to pay it, though the banner and the finished
    // state still come.
    announce(Packet(Event::PlayerLeft).byte(other_));
    announce(Packet(CoEvent::Finish).byte(me_));
    EXPECT_EQ(gain(me_), 0);
    EXPECT_TRUE(seesImage("Thang.png"));
    EXPECT_EQ(board().getGameStatus(), GameStatus::Finished);
}

TEST_F(BoardScreen, AWinnerNobodyKnowsStillEndsTheGame) {
    start(GameId::Cotuong, true);
    // Unlike -1, which announces a draw, 19 is no seat at this table. Nobody is paid, but the game
    // must not stay open because of it.
    announce(Packet(CoEvent::Finish).byte(19));
    EXPECT_EQ(gain(me_), 0);
    EXPECT_EQ(board().getGameStatus(), GameStatus::Finished);
}

TEST_F(BoardScreen, AnEventThatDoesNotFitAsksForTheTable) {
    start(GameId::Cotuong, true);
    // Columns run from 0 to 8 and rows from 0 to 9, so 9 and 10 are each one too far. Every packet
    // breaks one condition on its own, and none may be applied in part.
    const Packet kMisfits[] = {
        Packet(CoEvent::Move).bytes(9, 0, 8, 1).int32(1),   // no such file
        Packet(CoEvent::Move).bytes(0, 0, 0, 10).int32(1),  // no such rank
        Packet(CoEvent::Move).bytes(4, 4, 4, 5).int32(1),   // nothing stands there
        Packet(CoEvent::Move).bytes(0, 6, 0, 5).int32(1),   // their piece, on my turn
        Packet(CoEvent::Start).bytes(0, 20),                // no such seat
        Packet(CoEvent::Start).bytes(0, 5),                 // nobody there
        Packet(CoEvent::ObserverStatus).bytes(-3, 1),
    };
    // The lambda describes the board for the helper, so that a packet which changes anything
    // before being refused is noticed. start has silenced the request for the table, so no fresh
    // one covers up such a change.
    expectEachRefused(kMisfits, [&] { return describeBoard(*this); });
}

TEST_F(BoardScreen, ABadSyncBlockIsDropped) {
    start(GameId::Cotuong, true);
    // One move away from the opening, so that a board put back to its opening would also be seen
    // as a change.
    announceMove(1, 2, 4, 2);
    const std::string before = describeBoard(*this);
    Packet sync(Event::TableSync);
    sync.byte(GameStatus::Playing).int32(900).int32(45).bytes(0, 1).int32(30).int32(800).int32(800).byte(0);
    // Piece 3 carries a 12, which is past both the last column 8 and the last row 9. The block
    // must be dropped as a whole, its header of status and times included, and not just that
    // piece.
    for (int index = 0; index < kPieceCount; ++index) sync.bytes(index == 3 ? 12 : 0, 0, 0);
    announce(sync);
    EXPECT_EQ(describeBoard(*this), before);
}

// Cờ úp.

/// The turned table at both sizes of the window.
class BoardLayout : public BoardScreen, public testing::WithParamInterface<Size> {
protected:
    // Set in the constructor because the test framework runs it before SetUp, so the size is in
    // place before any table is opened.
    BoardLayout() { options().size = GetParam(); }
};

TEST_P(BoardLayout, TheButtonsBannersStakeAndRuleCoverNoPieceAndNoneAnother) {
    start(GameId::Coup, true);
    // Pieces on both banks of the river, a check, and a drawn game: its buttons and its banner.
    announceMove(1, 2, 1, 4);
    announceMove(7, 7, 7, 5);
    // The rule is announced shortly before the end so that its toast is still up when the finished
    // table is measured.
    announce(Packet(CoEvent::Rule).byte(CoRule::KeepHidden));
    announce(Packet(CoEvent::Notice).bytes(CoNotice::Check, me_));
    // The draw must also clear the check banner announced just before it, which is looked for
    // below.
    announce(Packet(CoEvent::Finish).byte(-1));
    shot(fmt::format("coup-drawn-{}x{}", GetParam().width, GetParam().height));

    const auto boxesOf = [this](const std::string& name) {
        std::vector<Rect> boxes;
        // Looks afresh at each call, so the same lambda serves the moment with the toast and the
        // one after it.
        for (const ShownItem& item : look())
            if (item.image == name || item.text == name) boxes.push_back(item.box);
        return boxes;
    };
    // A missing item is recorded as a failure and replaced by an empty box, so the remaining
    // checks still run.
    const auto one = [&](const std::string& name) {
        const std::vector<Rect> boxes = boxesOf(name);
        EXPECT_FALSE(boxes.empty()) << name;
        return boxes.empty() ? Rect{} : boxes.front();
    };
    const std::string ruleText = "Không lật quân ăn";
    const Rect boardBox = one("ccboard.png"), stake = one("1.000$"), chest = one("goldbox_close.png");
    const Rect banner = one("hoa.png");
    const Rect toast = one("Chủ bàn đổi luật thành: không lật quân ăn");
    EXPECT_TRUE(boxesOf(ruleText).empty()) << "the toast stands in the rule's place meanwhile";
    EXPECT_TRUE(boxesOf("chieutuong.png").empty()) << "the check is over with the game";
    EXPECT_TRUE(boxesOf("continue_text.png").empty()) << "no game starts by itself at a board table";
    EXPECT_FALSE(stake.intersects(boardBox)) << "the stake lies on the board's frame";
    for (const Rect& covered : {stake, chest})
        EXPECT_FALSE(banner.intersects(covered)) << "the banner hides it";
    const std::vector<Rect> buttons = boxesOf("co_button.png");
    // Asserted rather than expected: with no buttons found the loops below would pass without
    // comparing anything.
    ASSERT_EQ(buttons.size(), 2u);
    for (const Rect& button : buttons) {
        EXPECT_FALSE(button.intersects(toast)) << "the toast hides a button";
        for (const Rect& piece : boxesOf("ccpiece.png")) EXPECT_FALSE(button.intersects(piece)) << "a piece";
    }

    wait(3);  // the toast has gone
    EXPECT_TRUE(boxesOf("Chủ bàn đổi luật thành: không lật quân ăn").empty());
    // The rule's label comes back once the toast has gone, and is held against the button boxes
    // taken before the wait.
    const Rect rule = one(ruleText);
    EXPECT_FALSE(rule.intersects(boardBox)) << "the rule lies on the board's frame";
    for (const Rect& button : buttons) EXPECT_FALSE(button.intersects(rule));
}

TEST_P(BoardLayout, EachSeatsNetResultStandsBesideItClearOfWhatTheTopBandShows) {
    start(GameId::Cotuong, true);
    // The widest of the stakes and results that a room gives.
    announce(Packet(Event::BetMoneyChanged).int32(30'000));
    announce(Packet(CoEvent::Finish).byte(me_));
    // The loser's one alert tells its whole result as it rises; the winner's total, after its fee, stays
    // on its plate once the alerts of the settlement have played.
    wait(0.5);
    // Two snapshots are kept, half a second and two seconds after the end, because the loser's
    // rising alert and the winner's settled total are not expected in the same picture.
    const std::vector<ShownItem> rising = look();
    wait(1.5);
    shot(fmt::format("cotuong-result-{}x{}", GetParam().width, GetParam().height));
    const std::vector<ShownItem> settled = look();
    const auto boxIn = [](const std::vector<ShownItem>& items, const std::string& name) {
        const auto found = std::ranges::find_if(
            items, [&](const ShownItem& item) { return item.text == name || item.image == name; });
        EXPECT_NE(found, items.end()) << name;
        return found == items.end() ? Rect{} : found->box;
    };
    // Shared strips of up to 2 pixels in either direction count as touching: boxes that meet along
    // a strip 2 wide and 40 high do not overlap, a strip of 3 by 40 does.
    const auto overlap = [](const Rect& a, const Rect& b) {
        const Rect both = a.intersection(b);
        return both.width > 2 && both.height > 2;
    };
    const Rect stake = boxIn(settled, "30.000$");
    // Each result is looked up in its own snapshot. At a stake of 30,000 the 5% fee is 1,500, so
    // the winner shows +28,500 and the loser the full -30,000.
    for (const auto& [seat, result, items] :
         {std::tuple{me_, std::string("+28.500$"), &settled}, {other_, std::string("-30.000$"), &rising}}) {
        // What else stands above the board.
        std::vector<Rect> taken{boxIn(*items, "ccboard.png"), stake, boxIn(*items, "goldbox_close.png")};
        for (const ShownItem& item : *items) {
            // A clock is recognised by its form, five characters with a colon in the middle such
            // as 15:00, since its digits change from one look to the next.
            const bool clock = item.text.size() == 5 && item.text[2] == ':';
            if (clock || item.image == "ccpiece.png" || item.image == "bg_avatar.png")
                taken.push_back(item.box);
        }
        const GameBitmapPlayer& player = *table().getPlayer(seat);
        EXPECT_TRUE(player.isHandResultShown()) << seat;
        const Rect shown = boxIn(*items, result);
        for (const Rect& other : taken)
            EXPECT_FALSE(overlap(shown, other)) << result << " lies over something";
        // Beside its own seat, nearer to it than to the other.
        const auto pixel = [this](const GameBitmapPlayer& seated) {
            return toPixel(board().convertToWorldSpace(seated.getPosition()));
        };
        const Vec2 own = pixel(player);
        const Vec2 theirs = pixel(*table().getPlayer(1 - seat));
        const Vec2 at = shown.center();
        EXPECT_LT(std::abs(at.x - own.x), std::abs(at.x - theirs.x)) << result;
        // Keeps the result beside the seat and not far above or below it: with 80 pixels between
        // them sideways and a seat 60 high, it may be less than 140 off in height.
        EXPECT_LT(std::abs(at.y - own.y), std::abs(at.x - own.x) + player.getHeight()) << result;
    }
    // The winner's ribbon stops short of the stake.
    const float gap = 0.01f * static_cast<float>(GetParam().height);
    const Rect ribbon = boxIn(settled, "Thang.png");
    // The stake's box is widened by 1% of the window's height on both sides, 6.4 pixels at 640 and
    // 7.2 at 720, so a ribbon that just touches the stake fails too.
    EXPECT_FALSE(ribbon.intersects({stake.x - gap, stake.y, stake.width + 2 * gap, stake.height}));
}

/// Once the pieces have come to rest after a capture, exactly those left stand on the board, and the captures
/// that Cờ úp lines up under its rule stand clear of the board and of the buttons at the end.
TEST_P(BoardLayout, AfterACaptureExactlyThePiecesLeftStandOnTheBoard) {
    start(GameId::Coup, true);
    announce(Packet(CoEvent::Rule).byte(CoRule::RevealCaptures));
    auto& coup = table<CoupBitmapTable>();
    // Hands back the node along with the box: live pieces and captures share one image, and the
    // node is what tells them apart.
    const auto boxesOf = [this](const std::string& image) {
        std::vector<std::pair<const Node*, Rect>> boxes;
        for (const ShownItem& item : look())
            if (item.image == image) boxes.emplace_back(item.node, item.box);
        return boxes;
    };
    // Compares addresses, so it finds the very piece held in the table's list of captures and not
    // one of the same kind.
    const auto isListed = [&](const Node* node) {
        return std::ranges::any_of(coup.getTakenList(),
                                   [node](const auto& taken) { return taken.get() == node; });
    };
    const auto expectAtRest = [&](const std::string& when) {
        // Counting while pieces still move would take a capture on its way out for one that stands
        // on the board.
        ASSERT_TRUE(waitUntil([&] { return boardAtRest(*this); })) << when;
        const Rect boardBox = boxesOf("ccboard.png").front().second;
        int live = 0;
        // The number expected comes from the table's own state, and the number on the board is
        // counted from the picture below.
        for (int index = 0; index < kPieceCount; ++index) live += coup.getPiece(index).isTaken() ? 0 : 1;
        int onBoard = 0;
        for (const auto& [node, box] : boxesOf("ccpiece.png")) {
            if (isListed(node)) {
                EXPECT_FALSE(box.intersects(boardBox)) << when << ": a capture lies on the board";
            }
            // Goes by the centre because a piece on an outer line may stick out over the board's
            // edge and still stand on it.
            if (boardBox.contains(box.center())) ++onBoard;
        }
        // Equality covers both errors: a captured piece left lying on the board makes the count
        // too high, a live one out of place makes it too low.
        EXPECT_EQ(onBoard, live) << when;
    };
    // My chariot takes a soldier, which is lined up under the board; their chariot takes mine, which flies to
    // their seat and goes.
    announceMove(0, 0, 0, 6);
    expectAtRest("after my capture");
    ASSERT_EQ(coup.getTakenList().size(), 1u);
    announceMove(0, 9, 0, 6);
    expectAtRest("after theirs");
    EXPECT_EQ(coup.getTakenList().size(), 1u);
    shot(fmt::format("coup-captured-{}x{}", GetParam().width, GetParam().height));

    announce(Packet(CoEvent::Finish).byte(me_));
    // The captures stay lined up after the end, just when the two buttons appear, so this is the
    // moment at which they could collide.
    ASSERT_EQ(boxesOf("co_button.png").size(), 2u);
    for (const auto& [node, box] : boxesOf("ccpiece.png")) {
        if (!isListed(node)) continue;
        for (const auto& button : boxesOf("co_button.png"))
            EXPECT_FALSE(button.second.intersects(box)) << "a capture lies over a button";
    }
    shot(fmt::format("coup-captured-end-{}x{}", GetParam().width, GetParam().height));
}

// The generator turns the size into the test's suffix, for instance 960x640, so that one size can
// be picked by name.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardLayout, testing::Values(Size{960, 640}, Size{1280, 720}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

TEST_F(BoardScreen, CoupStartsFaceDownAndTurnsAPieceUpWhenTheServerNamesIt) {
    start(GameId::Coup, false);
    // The king's place is no secret, so index 0 starts face up while the cannon's square hides
    // what stands on it.
    EXPECT_FALSE(board().getPiece(0).isFaceDown());
    EXPECT_TRUE(board().getPiece(kCannon).isFaceDown());
    shot("coup-opening");
    // The first seat's hidden cannon moves and is a chariot: index 8 for them, 24 for me.
    announceMove(7, 2, 7, 5);
    // The index is counted from the first seat: its piece 8 is 8 + 16 = 24 for me. Reading it
    // without that shift would turn up one of my own pieces.
    announce(Packet(CoEvent::RealKind).bytes(8, PieceKind::Xe));
    EXPECT_FALSE(board().getPiece(24).isFaceDown());
    EXPECT_EQ(board().getPiece(24).getKind(), static_cast<std::int8_t>(PieceKind::Xe));
    peer().forgetRequests();
    // An index one past the last piece, 31, and then a kind of 7 for the piece already turned up.
    // Each is refused and asks for the table once, which makes 2.
    announce(Packet(CoEvent::RealKind).bytes(32, 3));
    announce(Packet(CoEvent::RealKind).bytes(8, 7));
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 2);
}

TEST_F(BoardScreen, CoupLinesUpMyCapturesUnderTheRule) {
    start(GameId::Coup, true);
    announce(Packet(CoEvent::Rule).byte(CoRule::RevealCaptures));
    EXPECT_TRUE(sees("Chủ bàn đổi luật thành: có lật quân ăn"));
    auto& coup = table<CoupBitmapTable>();
    // My chariot takes down the left file and back, while their chariot steps aside and back.
    announceMove(0, 0, 0, 1);
    announceMove(8, 9, 8, 8);
    announceMove(0, 1, 0, 6);  // takes a soldier
    // Gives the captured piece time to travel to its place in the row before its position is read.
    wait(1);
    ASSERT_EQ(coup.getTakenList().size(), 1u);
    // The row of captures takes the rule label's place, so the label gives way once something is
    // lined up.
    EXPECT_FALSE(coup.getRuleLabel().isVisible());
    const CotuongBimapPiece& taken = *coup.getTakenList().front();
    EXPECT_GT(taken.getPositionX(), 0) << "it stays in sight";
    shot("coup-taken");
}

TEST_F(BoardScreen, CoupKeepsTheLastEightOfMyCaptures) {
    start(GameId::Coup, true);
    announce(Packet(CoEvent::Rule).byte(CoRule::RevealCaptures));
    auto& coup = table<CoupBitmapTable>();
    // Nine victims for a list that holds eight: the five soldiers, both cannons, then a chariot
    // and a horse of the back row.
    const std::pair<int, int> kVictims[] = {{0, 6}, {2, 6}, {4, 6}, {6, 6}, {8, 6},
                                            {1, 7}, {7, 7}, {0, 9}, {1, 9}};
    std::vector<int> taken;
    // Tracks where my chariot stands, because each announced move must name the square it starts
    // from.
    std::pair<int, int> chariot{0, 0};
    for (std::size_t capture = 0; capture < std::size(kVictims); ++capture) {
        const auto [column, row] = kVictims[capture];
        // The index has to be read before the move is announced; afterwards the chariot itself
        // stands on that square.
        taken.push_back(coup.getBoardPosition().pieceAt(column, row));
        announceMove(chariot.first, chariot.second, column, row);
        chariot = kVictims[capture];
        // Their king steps to and fro.
        const int from = capture % 2 == 0 ? 9 : 8;
        // 17 - from swaps the two rows: 9 goes to 8 after an even capture and 8 back to 9 after an
        // odd one. The other side has to move in between, as a move out of turn would be refused.
        announceMove(4, from, 4, 17 - from);
    }
    wait(1.5);
    ASSERT_EQ(coup.getTakenList().size(), 8u);
    // After nine captures the oldest has been dropped, so the list begins with the second victim,
    // taken[1].
    EXPECT_EQ(coup.getTakenList().front().get(), &coup.getPiece(taken[1]));
    EXPECT_LT(coup.getPiece(taken[0]).getPositionX(), 0) << "the first has left the screen";
    for (const auto& shown : coup.getTakenList()) EXPECT_GT(shown->getPositionX(), 0);
    shot("coup-eight-taken");
}

TEST_F(BoardScreen, CoupWithoutTheRuleSendsCapturesToTheCapturer) {
    start(GameId::Coup, true);
    auto& coup = table<CoupBitmapTable>();
    // Both indices are read from the opening, before the capture changes what stands on these
    // squares.
    const int victim = coup.getBoardPosition().pieceAt(0, 6);
    const int chariot = coup.getBoardPosition().pieceAt(0, 0);
    // The chariot has arrived, and the soldier that it takes waits under it before it leaves.
    announce(Packet(CoEvent::Move).bytes(0, 0, 0, 6).int32(800), 0.35);
    const Vec2 square = toPixel(board().getSquarePoint(0, 6));
    const Node* front = nullptr;
    // Several pieces can cover the square at once. The loop keeps the last match, which is the one
    // drawn in front in the order that look gives.
    for (const ShownItem& item : look())
        if (item.image == "ccpiece.png" && item.box.contains(square)) front = item.node;
    EXPECT_EQ(front, &coup.getPiece(chariot)) << "one piece to be seen on the square: the capturer";
    wait(1.5);
    EXPECT_TRUE(coup.getTakenList().empty());
    EXPECT_TRUE(coup.getRuleLabel().isVisible());
    // Without the rule that shows captures the piece is not listed: it leaves the screen and is
    // parked at a negative x, and the rule label keeps its place.
    EXPECT_LT(coup.getPiece(victim).getPositionX(), 0);
}

TEST_F(BoardScreen, TheSettingsOfferTheRuleOnlyToTheOwnerBetweenGames) {
    // Stops short of a game on purpose, because the rule can be chosen between games only.
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::Coup, {.players = 2, .owner = true}));
    pauseTable();
    peer().silence(Request::SetupCoTable);
    tapImage("btn_setting.png");
    ASSERT_TRUE(sees("Lật quân mình ăn"));
    tapText("Lật quân mình ăn");
    EXPECT_EQ(findAll<CoSettingDialog>().front()->getChosenRule(), 1);
    shot("coup-settings");
    tapText("Đồng ý");
    ASSERT_TRUE(waitForRequest(Request::SetupCoTable));
    // The stake goes along with the rule in one request: an unchanged kStake first, then the rule
    // as a byte, 1 for showing captures.
    EXPECT_EQ(lastSent(Request::SetupCoTable), bytesOf(Packet(Request::SetupCoTable).int32(kStake).byte(1)));

    // The same button is tapped again with a game running: the sound setting is still there, but
    // the rule and the confirming button are gone.
    announce(Packet(CoEvent::Start).bytes(0, 1));
    tapImage("btn_setting.png");
    EXPECT_TRUE(sees("Âm thanh"));
    EXPECT_FALSE(sees("Lật quân mình ăn"));
    EXPECT_FALSE(sees("Đồng ý"));
    shot("board-settings");
}

TEST_F(BoardScreen, InvitesFromItsOwnList) {
    // Both lists come from packets, so the second arrives while the first dialog is still open. It
    // has to replace that dialog rather than stack up on it.
    start(GameId::Cotuong, true);
    announce(Packet(Event::WaitingPlayers).int32(250'000).string("banCo").byte(0));
    ASSERT_EQ(findAll<CoPlayerListViewDialog>().size(), 1u);
    EXPECT_TRUE(sees("Phòng chờ"));
    announce(Packet(Event::FriendsToInvite).int32(1'000).string("banThan").byte(0));
    EXPECT_EQ(findAll<CoPlayerListViewDialog>().size(), 1u) << "in place of the one before";
    EXPECT_TRUE(sees("Bạn bè"));
}

TEST_F(BoardScreen, AnObserverMaySitDownOnlyWhileASeatIsFree) {
    // The table is not paused here: standing up and sitting down take effect through the practice
    // server's answers, hence a wait after each tap.
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::Cotuong, {.players = 2, .owner = false}));
    ASSERT_TRUE(waitUntil([&] { return sees("Đứng dậy"); }));
    tapText("Đứng dậy");
    ASSERT_TRUE(waitUntil([&] { return sees("Ngồi xuống"); }));
    EXPECT_TRUE(table<CoBitmapTable>().getMe()->isObserver());
    EXPECT_EQ(table<CoBitmapTable>().getShownActions(), std::vector<std::string>{"Ngồi xuống"});
    shot("cotuong-observer");
    tapText("Ngồi xuống");
    ASSERT_TRUE(waitUntil([&] { return !table<CoBitmapTable>().getMe()->isObserver(); }));
    EXPECT_FALSE(sees("Ngồi xuống"));
}

}  // namespace
}  // namespace pelvaro

namespace pelvaro {
namespace {

// 75 s is one minute and 15 s, both padded to two digits, and 900 s is 15 full minutes. A count
// that has run below zero shows as 00:00 and not as a negative time.
TEST(BoardSeat, TheClockShowsMinutesAndSecondsAndStopsAtNothing) {
    EXPECT_EQ(formatChessClock(75), "01:15");
    EXPECT_EQ(formatChessClock(900), "15:00");
    EXPECT_EQ(formatChessClock(-3), "00:00");
}

}  // namespace
}  // namespace pelvaro

namespace pelvaro {
namespace {

/// A board table at both sizes of the window, each dialog and layer opened over it in turn.
class BoardDialogs : public TableFixture, public testing::WithParamInterface<std::tuple<GameId, Size>> {
protected:
    // Set before SetUp runs, so the window already has this size when the table opens.
    BoardDialogs() { options().size = std::get<Size>(GetParam()); }

    /// The frame stays upright: the window as wide as it is high, and the board in it.
    void expectUprightInsideTheFrame(const std::string& name) {
        const Size window = std::get<Size>(GetParam());
        // Width and height are swapped on purpose: a window of 960 by 640 must have a frame 640
        // wide and 960 high, whatever has been opened over the table.
        EXPECT_EQ(windowFrame().size(), (Size{window.height, window.width}))
            << name << ": the frame has turned";
        const auto items = look();
        const auto board = std::ranges::find(items, std::string("ccboard.png"), &ShownItem::image);
        ASSERT_NE(board, items.end()) << name;
        EXPECT_GT(board->box.height, board->box.width) << name;
        // Asserted because the layer is dereferenced next, and a case whose dialog failed to open
        // has none.
        ASSERT_TRUE(frontLayer()) << name;
        expectUprightInside(*frontLayer(), name);
    }
    // Names each picture by game, case and size, for instance coup-chat-1280x720, so that the runs
    // do not overwrite one another's pictures.
    std::string shotName(const std::string& name) const {
        const auto& [game, size] = GetParam();
        return fmt::format("{}-{}-{}x{}", game == GameId::Cotuong ? "cotuong" : "coup", name, size.width,
                           size.height);
    }
};

/// The frame stands upright for as long as the table is shown: what opens over it is laid out for it and
/// reads upright in it, wholly inside.
TEST_P(BoardDialogs, StandUprightInsideTheFrameThatNeverTurns) {
    ASSERT_NO_FATAL_FAILURE(sitDown(std::get<GameId>(GetParam()), {.players = 2, .owner = true}));
    pauseTable();
    // Keeps the practice server from answering a draw or resignation, which could end the game
    // between two cases.
    peer().silence(Request::ChessOffer);
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const auto tapMode = [this] { tap(*find<HMQCommon::CMCheckBox>()); };
    // The paragraph is long enough to need wrapping at the frame's width, which is what the web
    // page cases are there to show.
    server().onWeb("/metadata/event.html", [](const standin::WebRequest&) {
        return standin::WebReply{
            "<title>Sự kiện</title><h2>Nạp thẻ nhận thưởng</h2><p>Từ hôm nay đến hết tháng, mỗi lần nạp thẻ "
            "cào hay chuyển khoản, người chơi được cộng thêm hai mươi phần trăm số Gold nạp vào tài "
            "khoản.</p>"};
    });
    // Waits for the page's own heading and not just for its window, since a picture taken earlier
    // could show an empty page.
    const auto openPage = [this](int percent) {
        push(Packet(Event::ServerSuggest).bytes(0, percent).string(newsUrl("/metadata/event.html")));
        EXPECT_TRUE(waitForText("Nạp thẻ nhận thưởng"));
    };
    // Some of these lambdas refer to tapMode and openPage by reference, so the list must not
    // outlive this test's body.
    const std::vector<Case> waiting{
        {"stake", [this] { tapText("Tiền cược"); }},
        {"chat", [this] { tapImage("btn_chat.png"); }},
        {"chat-phrases",
         [&, this] {
             tapImage("btn_chat.png");
             tapMode();
         }},
        {"topup", [this] { tapImage("btn_payment.png"); }},
        {"settings", [this] { tapImage("btn_setting.png"); }},
        {"invitations",
         [this] { push(Packet(Event::WaitingPlayers).int32(250'000).string("banCo").byte(0)); }},
        {"profile",
         [this] {
             push(Packet(Event::OtherProfile)
                      .byte(0)
                      .int32(250'000)
                      .int32(3)
                      .int32(10)
                      .int32(4)
                      .int32(7)
                      .int32(1)
                      .int32(2)
                      .int32(3));
         }},
        {"alert", [this] { push(Packet(Event::ServerMessage, "Máy chủ sẽ bảo trì lúc 2 giờ sáng")); }},
        // The server's web page, at the full frame with its header and at a share of it without: the page is
        // laid out for the frame's width, its lines wrapping inside it.
        {"web-page", [&, this] { openPage(100); }},
        {"web-popup", [&, this] { openPage(80); }},
    };
    // Kept apart from the others because these two buttons need a running game, which is started
    // after the first list is through.
    const std::vector<Case> playing{
        {"surrender", [this] { tapImage("btn_xinthua_normal.png"); }},
        {"draw", [this] { tapImage("btn_xinhoa_normal.png"); }},
    };
    // Each case must leave the table bare again. A dialog that stayed open would be the front
    // layer for the next case and be measured in its stead.
    const auto each = [&](const std::vector<Case>& cases) {
        for (const Case& one : cases) {
            one.open();
            wait(0.5);
            shot(shotName(one.name));
            expectUprightInsideTheFrame(one.name);
            back();
            wait(0.5);
            EXPECT_FALSE(frontLayer()) << one.name << " stays open";
        }
    };
    each(waiting);

    // A line typed and sent comes back in the table's chat box, at the top of the same frame.
    const std::string line = "Ván này hay quá";
    tapImage("btn_chat.png");
    fill(*find<HMQCommon::CMEditBox>(), line);
    shot(shotName("chat-typed"));
    expectUprightInsideTheFrame("chat-typed");
    tapText("Gửi");
    // The text looked for has my name in front, so it is the line as the table shows it and not
    // the one still standing in the edit box.
    ASSERT_TRUE(waitForText(std::string(kName) + ": " + line));
    wait(0.5);  // the box has come down
    shot(shotName("chat-sent"));
    const auto items = look();
    const auto sent = std::ranges::find(items, std::string(kName) + ": " + line, &ShownItem::text);
    ASSERT_NE(sent, items.end());
    const Size window = std::get<Size>(GetParam());
    // The upper half of the upright frame: in a window of 960 by 640 that is 640 wide and 480
    // high.
    EXPECT_TRUE(Rect(0, 0, window.height, window.width / 2).contains(sent->box.center()));
    // A line of text that reads upright is wider than high; one turned by a quarter would be the
    // other way round.
    EXPECT_GT(sent->box.width, sent->box.height);

    // My seat is named first so that it is my turn: outside it the draw button shows a refusal and
    // opens no dialog to measure.
    announce(Packet(CoEvent::Start).bytes(mySeat(), 1 - mySeat()));
    wait(1.5);
    each(playing);
}

// Two games at two sizes make four runs, with suffixes such as Cotuong960x640 or Coup1280x720.
INSTANTIATE_TEST_SUITE_P(Sizes, BoardDialogs,
                         testing::Combine(testing::Values(GameId::Cotuong, GameId::Coup),
                                          testing::Values(Size{960, 640}, Size{1280, 720})),
                         [](const auto& info) {
                             const Size size = std::get<Size>(info.param);
                             return fmt::format(
                                 "{}{}x{}",
                                 std::get<GameId>(info.param) == GameId::Cotuong ? "Cotuong" : "Coup",
                                 size.width, size.height);
                         });

}  // namespace
}  // namespace pelvaro

namespace pelvaro {
namespace {

using BoardClocks = TableFixture;

/// Played against the practice server's computer player: both clocks run down a second at a time, and what
/// each shows is the time its player has really spent.
TEST_F(BoardClocks, CountDownSmoothlyAndAgreeWithTheServer) {
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::Cotuong, {.players = 2, .owner = true}));
    ASSERT_NO_FATAL_FAILURE(startHand());
    auto& board = table<CoBitmapTable>();
    constexpr double kStep = 0.25;
    // Read before any step of the loop, so it is the full time that both sides are measured
    // against.
    const int total = board.getGameLogic().getReadyPlayers().front()->getRemainTime();
    std::map<int, double> spent;  // by colour
    std::map<Seat, int> shown;
    int myMoves = 0;
    double thinking = 0;
    // Ends after five moves of mine, after 90 s, or with the game, whichever comes first, so a
    // quick ending cannot hang the test.
    for (double clock = 0; clock < 90 && myMoves < 5 && board.getGameStatus() == GameStatus::Playing;
         clock += kStep) {
        wait(kStep);
        // The whole step goes to the side that is to move after it. A turn that changes within the
        // step is therefore booked up to 0.25 s wrong, which the tolerance below has to absorb.
        spent[board.getSideToMove()] += kStep;
        for (const CoBitmapPlayer* player : board.getGameLogic().getReadyPlayers()) {
            const int now = player->getRemainTime();
            // On the first look this stores the present value, so before equals now and the two
            // comparisons hold. From then on it returns the value of the previous look.
            const int before = shown.try_emplace(player->getSeat(), now).first->second;
            EXPECT_LE(now, before) << "seat " << int{player->getSeat()} << " at " << clock << " s";
            // With looks 0.25 s apart a clock that runs smoothly drops by one at most; a larger
            // drop would be a visible jump.
            EXPECT_GE(now, before - 1) << "seat " << int{player->getSeat()} << " at " << clock << " s";
            // The clock shows whole seconds and the spent time grows in quarters, so the two may
            // differ by a part of a second and by the steps booked to the wrong side.
            EXPECT_NEAR(now, total - spent[player->getChessColor()], 1.5)
                << "seat " << int{player->getSeat()} << " at " << clock << " s";
            shown[player->getSeat()] = now;
        }
        if (board.getSideToMove() != board.getMySide()) continue;
        thinking += kStep;
        // Some seconds and a part of one, so that no move falls on a whole second.
        if (thinking < 2.6 + 0.8 * (myMoves % 3)) continue;
        playBoardTurn(*this);
        thinking = 0;
        ++myMoves;
    }
    // Guards against a game that ended too early to prove anything; three moves use each of the
    // three thinking times once.
    EXPECT_GE(myMoves, 3);
}

using CoupDealer = TableFixture;

TEST_F(CoupDealer, TurnsUpWhatIAmUnderTheRuleThatShowsCaptures) {
    ASSERT_NO_FATAL_FAILURE(sitDown(GameId::Coup, {.players = 2, .owner = true}));
    tapImage("btn_setting.png");
    tapText("Lật quân mình ăn");
    tapText("Đồng ý");
    // The rule has to have come back from the server before the hand starts, as it cannot be
    // changed during a game.
    ASSERT_TRUE(waitUntil([&] { return table<CoupBitmapTable>().getRule() == 1; }));
    // Cleared here so that the count at the end covers the whole game and nothing of the setup.
    peer().forgetRequests();
    ASSERT_NO_FATAL_FAILURE(startHand());
    const auto& coup = table<CoupBitmapTable>();
    std::size_t mostTaken = 0;
    // The cap stops a game without end after 4000 looks of at least 0.25 s, and the assertion
    // below the loop then fails.
    for (int looks = 0; serverTable().isPlaying() && looks < 4000; ++looks) {
        wait(0.25);
        playBoardTurn(*this);
        // mostTaken is raised after this line, so the picture is taken the first time the row
        // holds three and not at each later look.
        if (coup.getTakenList().size() == 3 && mostTaken < 3) shot("coup-captures-shown");
        mostTaken = std::max(mostTaken, coup.getTakenList().size());
        for (const auto& taken : coup.getTakenList()) {
            // A piece may be face down just as long as an action still runs on it, such as the one
            // that turns it over; at rest it has to show its face.
            EXPECT_TRUE(taken->hasRunningActions() || !taken->isFaceDown()) << "a capture stays hidden";
        }
    }
    ASSERT_FALSE(serverTable().isPlaying());
    // Without a single capture the check inside the loop would never have run, and the test would
    // pass on nothing.
    EXPECT_GT(mostTaken, 0u);
    EXPECT_LE(mostTaken, static_cast<std::size_t>(CoupBitmapTable::kTakenListLimit));
    // The server's game ends first; the client still needs time to receive and show that ending.
    ASSERT_TRUE(waitUntil([&] { return coup.getGameStatus() == GameStatus::Finished; }));
    pauseTable();
    // The client asks for the table when an event does not fit its own. None asked for means that
    // a whole game of moves and turned-up pieces agreed with the server's.
    EXPECT_EQ(peer().count(Request::GetGameTableInfor), 0);
    expectCashAgrees();
}

}  // namespace
}  // namespace pelvaro
