/*
 * Tests the board game's rules, stakes and geometry without a screen or a server. Most position
 * tests build a small board with only(), name targets through square(), and ask CoPosition whether
 * a move fits the piece's pattern, leaves its king in check or brings the two kings face to face.
 * Side 0 holds the indices below 16 and moves up the rows; side 1 holds those from 16 and moves
 * down. The geometry tests turn squares into points and back.
 */
#include <gtest/gtest.h>

#include "games/board/rules/CoBoardGeometry.h"
#include "games/board/rules/CoMoneyLogic.h"
#include "games/board/rules/CoPosition.h"

namespace pelvaro {
namespace {

// List indices of the opening table.
constexpr int kKing = 0, kAdvisor = 1, kElephant = 3, kChariot = 5, kCannon = 7, kHorse = 9, kSoldier = 11;
// Their indices are mine plus 16: chariot 5 and 21, soldier 11 and 27. Pieces of one kind follow
// each other, so kSoldier + 1 is my second soldier.
constexpr int kTheirKing = 16, kTheirChariot = 21, kTheirSoldier = 27;

// The index settles both side and kind, since only() leaves the kind as the opening has it.
struct Placed {
    int index;
    int column;
    int row;
};

/// Only these pieces are on the board, the kings always among them.
CoPosition only(std::initializer_list<Placed> placed, bool hidden = false) {
    CoPosition position(hidden);
    for (int index = 0; index < kPieceCount; ++index) position.piece(index).taken = true;
    // The kings start on different files, 3 and 5, so that they do not face each other unless a
    // test wants it. A king listed in `placed` is moved from here by the loop below.
    position.piece(kKing) = {.kind = 0, .column = 3, .row = 0};
    position.piece(kTheirKing) = {.kind = 0, .column = 5, .row = 9};
    for (const Placed& each : placed) {
        CoPieceState& entry = position.piece(each.index);
        entry.taken = false;
        entry.column = static_cast<std::int8_t>(each.column);
        entry.row = static_cast<std::int8_t>(each.row);
    }
    // The entries were changed directly, so the lookup by square has to be built again, once all
    // of them are in place; until then it would still describe the opening.
    position.rebuildBoard();
    return position;
}

// Squares count along the rows, column + 9 * row: column 2, row 1 is 11, and the last square,
// column 8, row 9, is 89.
int square(int column, int row) {
    return CotuongPiece::encode(column, row);
}

TEST(BoardRules, CountsTheLegalMovesOfTheOpening) {
    const CoPosition opening;
    // Numbers of move sequences one to four moves long, side 0 beginning. The second is below 44 *
    // 44 = 1936 because some first moves leave the other side fewer answers. Longer sequences
    // reach captures and checks, so a small slip in a rule changes the count.
    const std::int64_t kKnown[] = {44, 1'920, 79'666, 3'290'240};
    for (int depth = 1; depth <= 4; ++depth)
        EXPECT_EQ(CoPosition::countMoves(opening, 0, depth), kKnown[depth - 1]) << "depth " << depth;
}

TEST(BoardRules, EachKindMovesByItsPattern) {
    struct Case {
        const char* what;
        CoPosition position;
        int index;
        int target;
        bool allowed;
    };
    // Many rows come in pairs that differ by one piece or one square, so that a failure points at
    // one rule. The elephant on 2,0 may go to 4,2 until a soldier stands on 3,1, the square
    // between. New rows should keep in mind that both kings are on the board too and can block a
    // path.
    const Case kCases[] = {
        {"the king steps", only({}), kKing, square(4, 0), true},
        {"the king keeps to its palace", only({{kKing, 3, 1}}), kKing, square(2, 1), false},
        {"the king does not step diagonally", only({}), kKing, square(4, 1), false},
        {"an advisor steps diagonally", only({{kAdvisor, 4, 1}}), kAdvisor, square(5, 2), true},
        {"an advisor keeps to its palace", only({{kAdvisor, 3, 2}}), kAdvisor, square(2, 3), false},
        {"an elephant moves two diagonally", only({{kElephant, 2, 0}}), kElephant, square(4, 2), true},
        {"a blocked elephant does not", only({{kElephant, 2, 0}, {kSoldier, 3, 1}}), kElephant, square(4, 2),
         false},
        {"an elephant does not cross the river", only({{kElephant, 4, 4}}), kElephant, square(6, 6), false},
        {"a chariot runs along an open file", only({{kChariot, 0, 0}}), kChariot, square(0, 9), true},
        {"a chariot does not jump", only({{kChariot, 0, 0}, {kSoldier, 0, 3}}), kChariot, square(0, 6),
         false},
        {"a chariot takes at the end of its run", only({{kChariot, 0, 0}, {kTheirSoldier, 0, 6}}), kChariot,
         square(0, 6), true},
        {"a cannon moves like a chariot", only({{kCannon, 1, 2}}), kCannon, square(1, 8), true},
        {"a cannon does not take without a screen", only({{kCannon, 1, 2}, {kTheirSoldier, 1, 6}}), kCannon,
         square(1, 6), false},
        {"a cannon takes over one screen", only({{kCannon, 1, 2}, {kSoldier, 1, 4}, {kTheirSoldier, 1, 6}}),
         kCannon, square(1, 6), true},
        {"a cannon does not take over two",
         only({{kCannon, 1, 2}, {kSoldier, 1, 3}, {kSoldier + 1, 1, 4}, {kTheirSoldier, 1, 6}}), kCannon,
         square(1, 6), false},
        {"a cannon does not move onto a screen's far side", only({{kCannon, 1, 2}, {kSoldier, 1, 4}}),
         kCannon, square(1, 6), false},
        {"a horse jumps", only({{kHorse, 1, 0}}), kHorse, square(2, 2), true},
        {"a hobbled horse does not", only({{kHorse, 1, 0}, {kSoldier, 1, 1}}), kHorse, square(2, 2), false},
        {"a horse's other leg does not hobble it", only({{kHorse, 1, 0}, {kSoldier, 2, 0}}), kHorse,
         square(2, 2), true},
        {"a soldier steps forward", only({{kSoldier, 0, 3}}), kSoldier, square(0, 4), true},
        {"a soldier on its own side does not step sideways", only({{kSoldier, 2, 4}}), kSoldier, square(3, 4),
         false},
        {"across the river it does", only({{kSoldier, 2, 5}}), kSoldier, square(3, 5), true},
        {"a soldier never steps back", only({{kSoldier, 2, 6}}), kSoldier, square(2, 5), false},
        {"their soldier goes down the board", only({{kTheirSoldier, 2, 6}}), kTheirSoldier, square(2, 5),
         true},
        {"nothing takes its own side", only({{kChariot, 0, 0}, {kSoldier, 0, 3}}), kChariot, square(0, 3),
         false},
        {"a piece does not stay where it is", only({{kChariot, 0, 0}}), kChariot, square(0, 0), false},
        {"square 90 is off the board", only({{kChariot, 0, 9}}), kChariot, 90, false},
        {"so is a negative square", only({{kChariot, 0, 0}}), kChariot, -1, false},
    };
    for (const Case& each : kCases)
        EXPECT_EQ(each.position.canMoveTo(each.index, each.target), each.allowed) << each.what;
}

TEST(BoardRules, AKindBeyondTheSevenCannotMove) {
    CoPosition position = only({{kChariot, 0, 0}});
    // The kinds run from 0 to 6. The target is one that a chariot would reach along the open file,
    // so the refusal comes from the kind alone.
    position.piece(kChariot).kind = 7;
    EXPECT_FALSE(position.canMoveTo(kChariot, square(0, 5)));
}

TEST(BoardRules, ARevealedPieceOfCoupIgnoresPalaceAndRiver) {
    // The advisor's target 6,3 lies outside the palace of columns 3 to 5 and rows 0 to 2, and the
    // elephant's target 6,6 lies across the river between rows 4 and 5. The same moves are tried
    // face down and then revealed, so the flag alone makes the difference.
    CoPosition position = only({{kAdvisor, 5, 2}, {kElephant, 4, 4}}, true);
    position.piece(kAdvisor).faceDown = true;
    EXPECT_FALSE(position.canMoveTo(kAdvisor, square(6, 3)));
    EXPECT_FALSE(position.canMoveTo(kElephant, square(6, 6))) << "face down it keeps to its half";
    position.piece(kAdvisor).faceDown = false;
    position.piece(kElephant).faceDown = false;
    EXPECT_TRUE(position.canMoveTo(kAdvisor, square(6, 3)));
    EXPECT_TRUE(position.canMoveTo(kElephant, square(6, 6)));
    position.piece(kKing).faceDown = false;
    EXPECT_FALSE(position.canMoveTo(kKing, square(2, 0))) << "the king keeps to its palace";
}

TEST(BoardRules, ChecksAndTheMovesThatTheyForbid) {
    // Their chariot on my king's file.
    const CoPosition check = only({{kTheirChariot, 3, 5}, {kChariot, 8, 1}});
    // The argument names the side that gives check, not the one that suffers it. Here side 1's
    // chariot on 3,5 has a clear file down to my king on 3,0.
    EXPECT_TRUE(check.isChieutuong(1));
    EXPECT_FALSE(check.isChieutuong(0));
    // For this call the argument is the side whose king must not be left in check after the move.
    EXPECT_TRUE(check.isLoiHetCo(0, kChariot, 8, 2)) << "a move elsewhere leaves the check";
    EXPECT_FALSE(check.isMoveablePosition(kChariot, square(8, 2)));
    // Square 3,1 lies between the king on 3,0 and the chariot on 3,5.
    EXPECT_TRUE(check.isMoveablePosition(kChariot, square(3, 1))) << "blocking the file";
    EXPECT_TRUE(check.isMoveablePosition(kKing, square(4, 0))) << "stepping aside";

    // My king may not step onto the file of theirs with nothing between.
    const CoPosition open = only({{kKing, 4, 0}});
    EXPECT_TRUE(open.isLoMatVua(kKing, 5, 0));
    EXPECT_FALSE(open.isMoveablePosition(kKing, square(5, 0)));
    const CoPosition screened = only({{kKing, 4, 0}, {kSoldier, 5, 4}});
    EXPECT_FALSE(screened.isLoMatVua(kKing, 5, 0));
    EXPECT_TRUE(screened.isMoveablePosition(kKing, square(5, 0)));
    const CoPosition kingsOnAFile = only({{kSoldier, 5, 4}, {kKing, 5, 1}});
    EXPECT_TRUE(kingsOnAFile.isLoMatVua(kSoldier, 5, 5) == false) << "the soldier still stands between";
}

TEST(BoardRules, TryingAMoveChangesNothing) {
    // The move tried is a capture, the harder case, since a trial that left traces would show in
    // several places. The hash, the lookup by square and the captured piece's flag are therefore
    // checked separately.
    const CoPosition before = only({{kTheirChariot, 3, 5}, {kChariot, 3, 2}});
    const CoPosition copy = before;
    std::ignore = before.isLoiHetCo(0, kChariot, 3, 5);
    std::ignore = before.isLoMatVua(kChariot, 3, 5);
    EXPECT_EQ(before.hashCode(false), copy.hashCode(false));
    EXPECT_EQ(before.pieceAt(3, 5), kTheirChariot);
    EXPECT_FALSE(before.piece(kTheirChariot).taken);
}

TEST(BoardRules, TheHashIsTheSameFromBothSeats) {
    CoPosition first;
    // The second seat sees the same board turned about: its own pieces hold the other indices.
    CoPosition second;
    EXPECT_EQ(first.hashCode(false), second.hashCode(true));

    // The first seat's cannon to the middle file, then onto the second seat's middle soldier.
    first.move(kCannon, 4, 2);
    // Seen from the other seat, column c becomes 8 - c and row r becomes 9 - r. The middle column
    // stays 4, row 2 becomes 7, and my cannon 7 is piece 23 there.
    second.move(kCannon + kSidePieceCount, 4, 7);
    EXPECT_EQ(first.hashCode(false), second.hashCode(true));
    // move returns the index of the captured piece. The middle soldier is 13 on its owner's board
    // and 16 + 13 = 29 on the other.
    EXPECT_EQ(first.move(kCannon, 4, 6), kSidePieceCount + 13);
    EXPECT_EQ(second.move(kCannon + kSidePieceCount, 4, 3), 13);
    EXPECT_EQ(first.hashCode(false), second.hashCode(true));
    // A king's kind is 0, so its product is 0 wherever it stands.
    EXPECT_EQ(only({}).hashCode(false), 0) << "kings count for nothing";
}

TEST(BoardRules, HashesLikeTheServer) {
    // Sum of square × kind over the live pieces, modulo 1000.
    const CoPosition position = only({{kChariot, 2, 1}, {kTheirSoldier, 4, 6}});
    EXPECT_EQ(position.hashCode(false), (11 * 3 + 58 * 6) % 1000);
    // From the other seat each square s counts as 89 - s: 11 becomes 78 and 58 becomes 31. The sum
    // is then 234 + 186 = 420, where the first seat has 33 + 348 = 381.
    EXPECT_EQ(position.hashCode(true), ((89 - 11) * 3 + (89 - 58) * 6) % 1000);
    EXPECT_TRUE(position.checkHashCode((11 * 3 + 58 * 6) % 1000, false));
}

TEST(BoardRules, TheLoserPaysTheStakeOrWhatHeHas) {
    struct Case {
        int stake, cash, loss, win;
    };
    // The win is 95 % of what was really lost, rounded down. A stake of 1000 against a cash of 300
    // costs 300 and wins 285; a loss of 999 gives 949.05 and so 949.
    const Case kCases[] = {
        {1'000, 5'000, 1'000, 950}, {1'000, 300, 300, 285}, {1'000, 0, 0, 0}, {999, 10'000, 999, 949}};
    for (const Case& each : kCases) {
        EXPECT_EQ(CoMoneyLogic::lossOf(each.stake, each.cash), each.loss);
        EXPECT_EQ(CoMoneyLogic::winOf(each.loss), each.win);
    }
}

}  // namespace
}  // namespace pelvaro

namespace pelvaro {
namespace {

TEST(BoardGeometry, TheBoardFillsTheWidthOfALongScreenAndLeavesTheBandsAboveAndBelowIt) {
    EXPECT_FLOAT_EQ(CoBoardGeometry(1280, 720).BOARD_WIDTH, 720);
    EXPECT_FLOAT_EQ(CoBoardGeometry(1136, 640).BOARD_WIDTH, 640);
    EXPECT_LE(CoBoardGeometry(800, 640).BOARD_WIDTH, 0.8f * 640) << "w < 1.4 h";
    for (const auto& [width, height] : {std::pair{960.0f, 640.0f}, {1280.0f, 720.0f}, {800.0f, 640.0f}}) {
        const CoBoardGeometry board(width, height);
        // The long side of the screen runs up the board and is centred on height / 2. For 960 by
        // 640 it reaches from -160 to 800, and the band of 0.24 * 640 = 153.6 keeps the board's
        // upper edge at or below 646.4.
        const float top = height / 2 + width / 2;
        const float bottom = height / 2 - width / 2;
        EXPECT_LE(board.BOARD_Y + board.BOARD_HEIGHT / 2, top - 0.24f * height) << width << " x " << height;
        EXPECT_GE(board.actionsY() - 0.05f * height, bottom + 0.12f * height) << "over the top buttons";
    }
    const CoBoardGeometry board(960, 640);
    EXPECT_FLOAT_EQ(board.BOARD_HEIGHT, board.BOARD_WIDTH * 734 / 625);
    EXPECT_FLOAT_EQ(board.WIDTH, 0.96f * board.BOARD_CELL_WIDTH);
}

TEST(BoardGeometry, TurnsPointsIntoSquares) {
    const CoBoardGeometry board(1136, 640);
    // A point 0.4 of a cell off the centre still belongs to its square, while the middle between
    // two columns, tested below, belongs to neither. The columns are tried to the right of the
    // centre, the rows below it.
    for (int column = 0; column < kColumns; ++column)
        EXPECT_EQ(board.getColIndex(board.getPositionX(column) + 0.4f * board.BOARD_CELL_WIDTH), column);
    for (int row = 0; row < kRows; ++row)
        EXPECT_EQ(board.getRowIndex(board.getPositionY(row) - 0.4f * board.BOARD_CELL_WIDTH), row);
    // The river is wider than a rank.
    EXPECT_GT(board.getPositionY(5) - board.getPositionY(4), board.getPositionY(4) - board.getPositionY(3));
    const float between = (board.getPositionX(3) + board.getPositionX(4)) / 2;
    EXPECT_EQ(board.getColIndex(between), -1);
    EXPECT_EQ(board.getRowIndex((board.getPositionY(4) + board.getPositionY(5)) / 2), -1);
    // Beyond the outermost line the answer is -1 as well, not the nearest column or row, so a
    // caller has to test for it before using the index.
    EXPECT_EQ(board.getColIndex(board.getPositionX(0) - board.BOARD_CELL_WIDTH), -1);
    EXPECT_EQ(board.getRowIndex(board.getPositionY(9) + board.BOARD_CELL_WIDTH), -1);
}

}  // namespace
}  // namespace pelvaro
