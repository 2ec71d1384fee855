// Plays a script of server events, touches and time (see tests/support/FuzzScript.h) against the real client,
// on any screen or at any table. Whatever the server sends, the client must not crash, must release the
// network lock once the server falls silent, and must keep drawing frames.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "core/net/wire/Event.h"
#include "core/session/Dates.h"
#include "core/session/ScreenFactories.h"
#include "core/session/SessionManager.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/SettingsStore.h"
#include "standin/table/Tables.h"
#include "table/GameBitmapTable.h"
#include "tests/support/Driver.h"
#include "tests/support/FuzzScript.h"

namespace pelvaro {
namespace {

using fuzz::Step;

// The constructor creates the server's account from this pair and logIn stores the same pair on
// the client, so the two uses must match.
constexpr auto kName = "nguoichoi";
constexpr auto kPassword = "Mk_7x9q2";
constexpr int kMoney = 5'000'000;
constexpr int kStake = 1'000;
constexpr int kRoom = 1;
constexpr int kTableId = 1;
constexpr int kTablePlayers = 4;
/// In seconds of the client's time.
constexpr double kPatience = 10;
constexpr double kSeatingPatience = 60;
/// However much a script queued, the lock must come free within this once the server is silent.
constexpr double kLockPatience = 120;
constexpr int kFramesAfterPush = 3;

/// The script's bytes; past the end every byte reads as 0.
class Bytes {
public:
    // Keeps the pointer without copying, so the buffer must outlive this object.
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return next_ >= size_; }
    std::uint8_t byte() { return next_ < size_ ? data_[next_++] : 0; }
    // Gives what is left when less remains than asked for: with 10 bytes, 7 of them read, take(5)
    // returns 3 and leaves the script empty. next_ therefore never passes size_.
    std::string take(std::size_t count) {
        count = std::min(count, size_ - std::min(next_, size_));
        std::string taken(reinterpret_cast<const char*>(data_ + next_), count);
        next_ += count;
        return taken;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// Aborts, because the fuzzer records an input as failing only when the process dies; a returned
// error would go unnoticed.
[[noreturn]] void fail(const char* what, const Driver& driver) {
    std::fprintf(stderr, "==fuzz-events== %s, at %s\n", what, driver.screenName().c_str());
    std::abort();
}

/// One client, logged in afresh for each script, against a stand-in of its own.
class Session {
public:
    Session() {
        standin::Account& account = driver_.peer().server().accounts().create(kName, kPassword);
        account.money = kMoney;
        account_ = &account;
    }

    // The first byte chooses where the client stands and the rest are steps. The steps end when
    // the bytes run out or the client has ended, and the check follows in both cases.
    void play(Bytes& script) {
        logIn();
        const std::uint8_t selector = script.byte();
        if (selector & fuzz::kTableSelector)
            sitDown(static_cast<GameId>(selector & ~(fuzz::kTableSelector | fuzz::kHandSelector)),
                    selector & fuzz::kHandSelector);
        else
            open(selector);
        // PELVARO_FUZZ_SCREENS lists where each script stood, to show that a corpus reaches every screen.
        if (std::getenv("PELVARO_FUZZ_SCREENS")) {
            const auto* table = dynamic_cast<const GameBitmapTable*>(driver_.scene());
            std::fprintf(stderr, "==fuzz-events== stands at %s%s\n", driver_.screenName().c_str(),
                         table && isHandInProgress(table->getGameStatus()) ? ", in a hand" : "");
        }
        while (!script.empty() && !driver_.hasEnded()) step(script);
        check();
    }

private:
    // Counts in drawn frames, not real time. The condition is tested before the first frame and
    // once more after the last, so a condition that already holds costs no frame.
    bool waitUntil(const std::function<bool()>& done, double seconds) {
        for (auto frames = std::llround(seconds / Engine::kFrameSeconds); !done(); --frames) {
            if (frames <= 0) return false;
            driver_.frame();
        }
        return true;
    }

    // Nothing is tapped here: the client must reach the main screen by itself from the stored
    // account. Both stores are therefore written after prepare and before start.
    void logIn() {
        driver_.prepare();
        SessionManager::getInstance().addAccountToList(kName, kPassword);
        SettingsStore::getInstance().setInteger("hotnewsDialog", getCurrentDate());
        driver_.start();
        if (!waitUntil([&] { return driver_.screenName() == "MainScreen"; }, kPatience))
            fail("the login does not reach the main screen", driver_);
    }

    // The remainder makes every selector valid, so several bytes open the same screen. The list
    // must not be empty.
    void open(std::uint8_t selector) {
        const auto screens = fuzz::screens();
        screens[selector % screens.size()].open();
        driver_.wait(0.25);
    }

    // Seats the player through the server's lobby instead of by taps. It needs the connection that
    // logIn made, since clientOf is dereferenced at once.
    void sitDown(GameId wanted, bool inHand) {
        const auto& tables = ScreenFactories::getInstance().tables;
        if (tables.empty()) return;
        GameId game = wanted;
        // A byte that names no known game still leads to a table: with 5 tables, an unknown 13
        // takes the one at index 3. The return above for an empty list keeps this remainder from
        // dividing by zero.
        if (!tables.contains(game)) game = std::next(tables.begin(), toInt(wanted) % tables.size())->first;

        standin::Server& server = driver_.peer().server();
        auto& lobby = server.find<standin::Tables>();
        standin::Table* table = lobby.find(game, kRoom, kTableId);
        // A two-seat game gets 2 players and a six-seat game gets 4. The wait below expects
        // exactly this number.
        const int players = std::min(kTablePlayers, getNumberOfSeats(game));
        table->setUp(
            {.stake = kStake, .capacity = getNumberOfSeats(game), .computers = 0, .fillTo = players});
        lobby.join(*server.clientOf(*account_), table, {});
        // Asks the client's screen, not the server's table, so the steps begin only once the
        // client has shown everyone seated.
        const auto seated = [&] {
            const auto* screen = dynamic_cast<const GameBitmapTable*>(driver_.scene());
            return screen && screen->getNumberOfPlayerInTabler() == players;
        };
        if (!waitUntil(seated, kSeatingPatience)) fail("the player cannot sit down", driver_);
        if (inHand) startHand(*table);
    }

    /// As the owner, once the others are ready; a game whose hand does not come this way stays between hands.
    void startHand(standin::Table& table) {
        // Both sides must agree: the server's table plays and the client's screen shows a hand in
        // progress.
        const auto dealt = [&] {
            const auto* screen = dynamic_cast<const GameBitmapTable*>(driver_.scene());
            return table.isPlaying() && screen && isHandInProgress(screen->getGameStatus());
        };
        // Asks for the start again every half second, at most 120 times in the 60 seconds, because
        // a request may come before the others are ready. Running out of time is no failure.
        for (double waited = 0; waited < kSeatingPatience && !dealt(); waited += 0.5) {
            table.start(table.seatOf(*account_));
            std::ignore = waitUntil(dealt, 0.5);
        }
    }

    void send(const std::string& bytes) {
        const QZEvent event{NetworkPackage(bytes)};
        for (const standin::Client* client : driver_.peer().server().connected()) client->send(event);
    }

    // Every step takes at least its own operation byte, which is what makes the loop in play come
    // to an end. The remainder turns any byte into a valid step.
    void step(Bytes& script) {
        const Size window = driver_.options().size;
        switch (static_cast<Step>(script.byte() % static_cast<int>(Step::Count))) {
            case Step::Push: {
                const char type = static_cast<char>(script.byte());
                const std::size_t high = script.byte();  // read first: the operands of | are unsequenced
                // High byte first: 1 and then 2 ask for 258 bytes.
                const std::size_t length = high << 8 | script.byte();
                const std::string payload = script.take(length);
                // Counts the bytes really taken, plus one for the type, and not the length that
                // the script asked for. If it asks for 300 and only 4 are left, the header says 5,
                // and the client does not wait for bytes that never come.
                const std::size_t counted = payload.size() + 1;
                // The braces build the string from three separate characters, so a zero byte in
                // the header is kept.
                send(std::string{static_cast<char>(counted >> 8), static_cast<char>(counted), type} +
                     payload);
                for (int frame = 0; frame < kFramesAfterPush; ++frame) driver_.frame();
                break;
            }
            case Step::Tap: {
                // Spreads 0 to 255 over the whole window, both edges included: on a window 960
                // wide, 51 taps at 192.
                const float x = script.byte() / 255.0f * window.width;
                const float y = script.byte() / 255.0f * window.height;
                driver_.tap({x, y});
                break;
            }
            case Step::TapItem: {
                // Read even when nothing is on the screen, so that the steps after it start at the
                // same byte whatever the client shows.
                const std::uint8_t place = script.byte();
                const auto items = driver_.look();
                if (!items.empty()) driver_.tap(items[place % items.size()].box.center());
                break;
            }
            case Step::Wait:
                // From 1 to 256 frames; a byte of 0 still draws one.
                for (int frames = script.byte() + 1; frames > 0; --frames) driver_.frame();
                break;
            case Step::Cut: driver_.peer().cutConnections(); break;
            case Step::Raw: {
                // Sent without a header, up to 255 bytes, so the client may meet lengths that do
                // not fit what follows.
                const std::string bytes = script.take(script.byte());
                if (!bytes.empty()) send(bytes);
                driver_.frame();
                break;
            }
            case Step::Back: driver_.back(); break;
            case Step::Count: break;
        }
    }

    void check() {
        if (driver_.hasEnded()) return;
        // Must come before the wait: while the server still answers, a held lock would not show
        // whether the client can free it alone.
        driver_.peer().setSilent(true);
        if (!waitUntil([] { return !SessionManager::getInstance().isNetworkLocked(); }, kLockPatience))
            fail("the network lock is still held", driver_);
        // One more frame has to move the client's clock forward and leave a scene in place.
        const std::int64_t before = wallclock::millis();
        driver_.frame();
        if (wallclock::millis() <= before || !driver_.scene()) fail("the frames have stopped", driver_);
    }

    Driver driver_;
    standin::Account* account_ = nullptr;
};

/// The events that seat, unseat and re-state players, which a table must take in any order and at any time.
constexpr Event kSeatingEvents[] = {Event::PlayerJoined, Event::PlayerLeft, Event::PlayerLeftDuringGame,
                                    Event::PlayerStatus, Event::TableSync,  Event::TableInfo,
                                    Event::ContinueGame};

/// Changes one step of the script, keeping every step whole, the way a server that lies would: another event
/// in a packet's place, a packet cut short or run long, a small number (a seat, a count, a status) in place
/// of a byte, or packets repeated, dropped and reordered.
class Mutation {
public:
    // All choices come from the seed, so the same script and seed give the same change.
    explicit Mutation(unsigned seed) : random_(seed) {}

    void apply(fuzz::Script& script) {
        std::vector<fuzz::Script::Part>& parts = script.parts;
        // Indexes into parts, good only until parts is altered; each case below therefore alters
        // it as its last act.
        std::vector<std::size_t> pushes;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].step() == Step::Push) pushes.push_back(i);
        // The cases below need a packet to choose, so a script without one is given one and
        // nothing else.
        if (pushes.empty()) {
            parts.insert(parts.begin() + below(parts.size() + 1), aPush());
            return;
        }
        fuzz::Script::Part& push = parts[pushes[below(pushes.size())]];
        switch (below(8)) {
            case 0: push.type = anotherType(parts, pushes); break;
            case 1: resize(push.operands); break;
            case 2:
                if (!push.operands.empty()) push.operands[below(push.operands.size())] = smallNumber();
                break;
            // The copied part lies in the same vector, which insert allows, but the reference push
            // must not be used after it.
            case 3: parts.insert(parts.begin() + below(parts.size() + 1), push); break;
            // May drop any step, not just a packet. There is at least one, since a packet was
            // found.
            case 4: parts.erase(parts.begin() + below(parts.size())); break;
            case 5: {
                const std::size_t at = below(parts.size());
                // Both draws may give the same place, which leaves the script as it was.
                std::swap(parts[at], parts[below(parts.size())]);
                break;
            }
            case 6: parts.insert(parts.begin() + below(parts.size() + 1), aPush()); break;
            default: {
                fuzz::Script::Part wait{.operation = static_cast<std::uint8_t>(Step::Wait)};
                wait.operands = std::string(1, static_cast<char>(below(256)));
                parts.insert(parts.begin() + below(parts.size() + 1), wait);
                break;
            }
        }
    }

private:
    // Gives 0 for a count of 0 instead of dividing by zero, so a caller that uses the result as an
    // index must check for emptiness itself.
    std::size_t below(std::size_t count) { return count == 0 ? 0 : random_() % count; }
    /// Mostly a seat of a small table.
    char smallNumber() {
        // Six times in ten 0 to 3, three times in ten 4 to 7, and once in ten -1, which travels as
        // the byte 255.
        const std::size_t kind = below(10);
        return static_cast<char>(kind < 6 ? below(4) : kind < 9 ? 4 + below(4) : -1);
    }

    // The operands start empty, so resize can only grow them, to between 1 and 16 small numbers.
    fuzz::Script::Part aPush() {
        fuzz::Script::Part push{.operation = static_cast<std::uint8_t>(Step::Push)};
        push.type = static_cast<std::uint8_t>(kSeatingEvents[below(std::size(kSeatingEvents))]);
        resize(push.operands);
        return push;
    }

    // One time in three a type already in the script, one in three a seating event, otherwise any
    // byte. The draw may return the type that the packet already had.
    std::uint8_t anotherType(const std::vector<fuzz::Script::Part>& parts,
                             const std::vector<std::size_t>& pushes) {
        switch (below(3)) {
            case 0: return parts[pushes[below(pushes.size())]].type;
            case 1: return static_cast<std::uint8_t>(kSeatingEvents[below(std::size(kSeatingEvents))]);
            default: return static_cast<std::uint8_t>(below(256));
        }
    }

    void resize(std::string& payload) {
        const std::size_t size = payload.size();
        // An empty payload cannot be cut, so it always grows. Any other is cut, emptied or, half
        // of the time, lengthened by 1 to 16 bytes, each a small number or a copy of one of its
        // first size bytes.
        switch (size == 0 ? 2 : below(4)) {
            case 0: payload.resize(below(size + 1)); break;
            case 1: payload.clear(); break;
            default:
                for (std::size_t grow = 1 + below(16); grow > 0; --grow)
                    payload += below(2) == 0 || size == 0 ? smallNumber() : payload[below(size)];
        }
    }

    std::minstd_rand random_;
};

}  // namespace
}  // namespace pelvaro

// Defined by libFuzzer itself; declared here so that the mutator below can fall back on it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    // Now and then a change of any byte, which may also reach what the steps cannot say.
    if (seed % 4 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    auto script = pelvaro::fuzz::Script::parse({reinterpret_cast<const char*>(data), size});
    pelvaro::Mutation(seed).apply(script);
    const std::string bytes = script.bytes();
    // The buffer has room for maxSize bytes only. It still holds the input unchanged here, so the
    // general mutation can start from it.
    if (bytes.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, bytes.data(), bytes.size());
    return bytes.size();
}

// The last argument 0 keeps a value already set in the environment, so whoever runs this can still
// turn on the log or a real window. It runs before the first client is made.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("PELVARO_LOG", "off", 0);
    return 0;
}

// An empty input is played too: its selector reads as 0, which opens the first screen, and only
// the final check follows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pelvaro::Bytes script(data, size);
    pelvaro::Session().play(script);
    return 0;
}
