/*
 * Lets a test play the server at a table and watch what the client makes of it. `PlainGame` adds a
 * deal and a finish to a table class and leaves their content to two overridable steps;
 * `ScriptedTableTest` puts such a table in place of the game's own and pushes events to it. A test
 * calls `sit` first, which opens a fresh table, then `deal` and further pushes, and reads buttons
 * and requests in between.
 */
#pragma once

#include "core/session/ScreenFactories.h"
#include "core/session/SessionManager.h"
#include "table/M4GameBitmapTable.h"
#include "tests/support/ClientTest.h"

namespace pelvaro {

/// The least that a game adds to the table: a deal (one byte, the first seat) and a finish.
enum class PlainEvent : std::int8_t { Deal = 26, Finish = 36 };

struct PlainLogic : LogicWithSeats<M4GameBitmapPlayer> {
    PlainLogic() : LogicWithSeats(M4GameBitmapPlayer::kSeatCount) {}
};

template <class Base>
class PlainGame : public Base {
public:
    int onCustomEvent(const QZEvent& event) override {
        // A 1 from the base leaves the event open for the game; on anything else the work ends
        // here.
        if (Base::onCustomEvent(event) != 1) return 0;
        BufferReader in(event);
        // `onDealCard` runs for a deal alone, and when it says false the hand does not begin.
        if (PlainEvent{event.getType()} == PlainEvent::Deal && this->onDealCard()) {
            // Set before `beginHand`, which may build on it: a betting game takes its first last
            // raiser from the active seat.
            this->updateActivePlayerPosition(in.readByte());
            beginHand();
            this->startTimer();
            this->changeButtonState();
        } else if (PlainEvent{event.getType()} == PlainEvent::Finish) {
            this->onFinishGame();
            this->cancelTimer();
            // Reads on in the same message, before the status turns to finished; the buttons are
            // redone after that change.
            endHand(in);
            this->updateGameStatus(GameStatus::Finished);
            this->changeButtonState();
        }
        return 1;
    }

protected:
    virtual void beginHand() {
        this->updateGameStatus(GameStatus::Playing);
        this->getControlBar().invisibleAllButton();
    }
    virtual void endHand(BufferReader&) {}
    void onTableSyn(BufferReader& in) override {
        Base::onTableSyn(in);
        this->changeButtonState();
    }
};

using PlainTable = PlainGame<TableWithLogic<PlainLogic, M4GameBitmapTable>>;

/// A table of the class `Table` whose server says only what the test pushes, and answers pings.
template <class Table, GameId kGame>
class ScriptedTableTest : public ClientTest {
protected:
    static constexpr int kStake = 1000;
    static constexpr int kCash = 50'000;

    struct Sitter {
        std::string name;
        Seat seat = 0;
        SeatStatus status = SeatStatus::Ready;
        int cash = kCash;
        int level = 7;
    };
    using Captions = std::vector<std::string>;

    static void writeSitter(Packet& out, const Sitter& sitter) {
        out.string(sitter.name).bytes(sitter.seat, sitter.status).int32(sitter.cash);
        out.byte(sitter.seat * 2).int32(sitter.level).byte(0);
    }
    static Packet tableInfo(const std::vector<Sitter>& sitters) {
        return Packet(Event::TableInfo).int32(kStake).each(sitters, writeSitter);
    }
    static Packet joins(const Sitter& sitter) {
        return Packet(Event::PlayerJoined).each(std::vector{sitter}, writeSitter);
    }
    static int roomOf(RoomTypes type) {
        // Gives the lowest room number of the type; the search stops only at a match, so the type
        // must have a room.
        int room = 0;
        while (getRoomTypeById(room) != type) ++room;
        return room;
    }

    void SetUp() override {
        logIn();
        auto& screens = ScreenFactories::getInstance();
        // Both factories are replaced so that a join opens the table under test, and a return to
        // the room lobby opens an empty scene and keeps the reason.
        screens.tables[kGame] = [] { return createTable<Table>(); };
        screens.roomLobby = [this](int reason) {
            leftFor_ = reason;
            return make<EventScene>();
        };
        for (const Request request : {Request::GetGameTableInfor, Request::LeaveTable, Request::Syn})
            peer().silence(request);
        peer().answer(Request::PingMessage, Packet(Request::PingMessage));
    }

    /// A new table, which knows nothing yet.
    void enter(RoomTypes room = RoomTypes::Normal) {
        leftFor_.reset();
        push(Packet(Event::JoinTableSuccess).bytes(kGame, roomOf(room), 1));
        ASSERT_TRUE(waitForScreen<Table>());
        wait(0.2);
    }
    void sit(const std::vector<Sitter>& sitters, RoomTypes room = RoomTypes::Normal,
             GameStatus status = GameStatus::Waiting) {
        enter(room);
        push(tableInfo(sitters));
        push(Packet(Event::TableSync).byte(status));
        // Drops what the client asked for while entering, so that counts in a test start at 0.
        peer().forgetRequests();
    }
    void deal(Seat first) { push(Packet(PlainEvent::Deal).byte(first)); }
    /// How many requests of this kind have gone out, once all that are on their way have.
    int sent(Request request) {
        wait(0.2);
        return peer().count(request);
    }

    // To be used only while the table is on screen; after another `sit` it is a different one.
    Table& table() const { return *screen<Table>(); }
    Captions buttons() const { return table().getControlBar().getVisibleCaptions(); }
    static SessionManager& session() { return SessionManager::getInstance(); }

    /// The reason that the room lobby was opened with.
    std::optional<int> leftFor_;
};

class PlainTableTest : public ScriptedTableTest<PlainTable, GameId::TLMN> {
protected:
    // The player has seat 2 as owner but seat 1 as guest, so the seat in a pushed event has to
    // follow the way he was seated.
    void sitAsOwner(RoomTypes room = RoomTypes::Normal) {
        sit({{kName, 2, SeatStatus::Owner}, {"Lan", 3}}, room);
    }
    void sitAsGuest(SeatStatus status, GameStatus game = GameStatus::Waiting) {
        sit({{"Lan", 0, SeatStatus::Owner}, {kName, 1, status}}, RoomTypes::Normal, game);
    }
};

}  // namespace pelvaro
