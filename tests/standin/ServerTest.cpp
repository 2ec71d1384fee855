#include "standin/Server.h"

#include <gmock/gmock.h>

#include <fstream>

#include "standin/SavedState.h"

namespace pelvaro::standin {
namespace {

using testing::ElementsAre;

constexpr int kUnusedRequest = 126;

struct FakeLink : Link {
    void send(const QZEvent& event) override { events.push_back(Event{event.getType()}); }
    void close() override { closed = true; }

    std::vector<Event> events;
    bool closed = false;
};

class StandinServer : public testing::Test {
protected:
    // The dereference needs a request that leaves the account with a client, so name and password
    // repeat those the account was created with.
    Client& connect(FakeLink& link, Request request = Request::Login) {
        server.connect(link);
        server.receive(link, Packet(request, "lan", "bi_mat", "device"));
        return *server.clientOf(account);
    }

    // The links stand above the server because members are destroyed in reverse order: they
    // outlive it.
    FakeLink first;
    FakeLink second;
    Server server{{}};
    Account& account = server.accounts().create("lan", "bi_mat");
};

TEST_F(StandinServer, AReusedIdGoesToTheHandlerOfTheClientsPlace) {
    std::vector<std::string> served;
    server.onIf(kUnusedRequest, &Client::isAtTable,
                [&](Client&, BufferReader&) { served.push_back("table"); });
    server.on(kUnusedRequest,
              [&](Client&, BufferReader& in) { served.push_back(std::to_string(in.readByte())); });
    server.onSubType(kUnusedRequest, 7, [&](Client&, BufferReader&) { served.push_back("seven"); });
    const auto ask = [&](FakeLink& link, int byte) {
        server.receive(link, Packet(kUnusedRequest).byte(byte));
    };

    // Byte 1 comes before any login and reaches no handler, so it leaves no trace in served.
    server.connect(second);
    ask(second, 1);
    Client& client = connect(first);
    ask(first, 2);
    // Byte 7 has a handler of its own, while 2 falls to the general one, which can still read the
    // byte that the choice was made by.
    ask(first, 7);
    client.screen = Screen::Table;
    ask(first, 3);
    EXPECT_THAT(served, ElementsAre("2", "seven", "table"));
}

TEST_F(StandinServer, AMalformedRequestClosesOnlyItsOwnConnection) {
    connect(first);
    server.connect(second);
    server.receive(second, Packet(Request::Register).byte(1));
    EXPECT_TRUE(second.closed);
    EXPECT_FALSE(first.closed);
    // The fixture's account is still the last one, so the broken registration added none after it.
    EXPECT_EQ(server.accounts().all().back().name, "lan");
}

TEST_F(StandinServer, ASecondLoginSendsTheFirstAway) {
    const Client& client = connect(first);
    EXPECT_EQ(&connect(second), &client);
    EXPECT_EQ(first.events.back(), Event::LoggedInElsewhere);
    EXPECT_TRUE(first.closed);
    EXPECT_THAT(second.events, testing::Contains(Event::LoginSuccess));
}

TEST_F(StandinServer, ANewConnectionResumesWhereThePlayerWas) {
    Client& client = connect(first);
    client.screen = Screen::SideGame;
    // client is used again below, so the Client has to outlive its connection.
    server.disconnect(first);
    connect(second, Request::MakeNewConnection);
    EXPECT_EQ(client.screen, Screen::SideGame);
    EXPECT_THAT(second.events, ElementsAre(Event::RedoLastRequest));
}

TEST_F(StandinServer, ServesThePicturesOfItsContentAsTheBuildDrewThem) {
    // A promoted app, a practice friend, and what is not there.
    for (const char* path : {"/apps/vn.pelvaro.caro.png", "/social/friends/12.png"}) {
        const WebReply reply = server.serveWeb({.path = path});
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_EQ(reply.contentType, "image/png") << path;
        EXPECT_TRUE(reply.body.starts_with("\x89PNG")) << path;
    }
    EXPECT_NE(server.serveWeb({.path = "/apps/vn.pelvaro.caro.png"}).body,
              server.serveWeb({.path = "/apps/vn.pelvaro.baucua.png"}).body)
        << "each app has an icon of its own";
    EXPECT_EQ(server.serveWeb({.path = "/social/friends/3.png"}).body,
              server.serveWeb({.path = "/social/friends/12.png"}).body)
        << "friends of the same given name share a face";
}

TEST(StandinTimers, RunInOrderEachAtItsOwnTime) {
    Timers timers(1000);
    std::vector<std::int64_t> times;
    const auto note = [&] { times.push_back(timers.now()); };
    timers.after(3, note);
    timers.cancel(timers.after(2, note));
    // The clock starts at 1000 ms and delays are in seconds. This timer fires at 2000 and sets
    // another for 2500, which runs before the one set first, due at 4000. The one due at 10000
    // lies past the end. In a callback now() is the timer's due time, not the 5000 being advanced
    // to.
    timers.after(1, [&] { timers.after(0.5, note); });
    timers.after(9, note);
    timers.advanceTo(5000);
    EXPECT_THAT(times, ElementsAre(2500, 4000));
}

TEST(StandinSavedState, KeepsAccountsButNoPlainPasswordAndSurvivesDamage) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("pelvaro-saved-" + std::to_string(getpid()));
    Accounts before;
    Account& saved = before.create("lan", "bi_mat");
    saved.money = 1234;
    saved.items[24] = 99;
    saved.lists["mail.inbox"] = {"Chào bạn"};
    ASSERT_TRUE(SavedState(folder).save(before));
    std::string text;
    // JSON text holds no zero byte, so reading up to one takes in the whole file.
    std::getline(std::ifstream(folder / "accounts.json"), text, '\0');
    EXPECT_THAT(text, testing::AllOf(testing::HasSubstr("lan"), testing::Not(testing::HasSubstr("bi_mat"))));

    Accounts after;
    SavedState(folder).load(after);
    ASSERT_EQ(after.all().size(), before.all().size());
    const Account& loaded = after.all().back();
    EXPECT_EQ(std::tie(loaded.id, loaded.password, loaded.money, loaded.items, loaded.lists),
              std::tie(saved.id, saved.password, saved.money, saved.items, saved.lists));

    // Half the text is no longer valid JSON: loading must leave the account out and keep the
    // damaged file under another name.
    std::ofstream(folder / "accounts.json") << text.substr(0, text.size() / 2);
    Accounts fresh;
    SavedState(folder).load(fresh);
    EXPECT_EQ(fresh.find("lan"), nullptr);
    EXPECT_TRUE(exists(folder / "accounts.json.unreadable"));
    remove_all(folder);
}

}  // namespace
}  // namespace pelvaro::standin
