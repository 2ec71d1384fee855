#include "NetFixture.h"
#include "core/net/wire/Event.h"
#include "core/net/wire/WireCards.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

BufferReader readerOf(std::string_view payload) {
    return BufferReader(packetBytes(1, payload));
}

TEST(Codec, FieldsAreBigEndianAndReadBack) {
    const QZEvent event =
        Packet(Event::RedoLastRequest).byte(-2).int32(-1).int64(0x0102030405060708).string("Sâm");
    EXPECT_EQ(event.getSource().getBytes(), wireBytes("0014 C5 FE FFFFFFFF 0102030405060708 0004 53C3A26D"));

    BufferReader in(event);
    EXPECT_EQ(in.getEventType(), -59);
    EXPECT_EQ(in.readByte(), -2);
    EXPECT_EQ(in.readInt32(), -1);
    EXPECT_EQ(in.readInt64(), 0x0102030405060708);
    EXPECT_EQ(in.readString(), "Sâm");
    EXPECT_FALSE(in.isReadable());
    EXPECT_FALSE(in.hasOverrun());
}

TEST(Codec, AFieldThatWouldOverflowTheLengthIsRefusedWhole) {
    BufferWriter writer;
    EXPECT_FALSE(writer.writeBytes(nullptr));
    EXPECT_FALSE(writer.writeBytes(std::string(65'533, 'x')));
    ASSERT_TRUE(writer.writeBytes(std::string(65'529, 'x')));
    EXPECT_FALSE(writer.writeInt32(1));
    EXPECT_TRUE(writer.writeBytes(""));
    EXPECT_TRUE(writer.writeByte(1));
    EXPECT_FALSE(writer.writeByte(1));
    EXPECT_EQ(writer.getTotalSize(), 65'537);
    EXPECT_EQ(writer.getDataPackage(7).getBytes().substr(0, 3), wireBytes("FFFF 07"));
}

TEST(Codec, AZeroByteEndsTheTextButNotTheField) {
    auto in = readerOf("0003 610062 2A");
    EXPECT_EQ(in.readString(), "a");
    EXPECT_EQ(in.readByte(), 42);
}

TEST(Codec, AReadPastTheEndGivesNothingAndEndsThePayload) {
    for (const char* payload : {"", "01", "0005 6162"}) {
        auto in = readerOf(payload);
        EXPECT_EQ(in.readString(), "") << payload;
        EXPECT_TRUE(in.hasOverrun());
        EXPECT_FALSE(in.isReadable());
    }
    auto in = readerOf("010203");
    EXPECT_EQ(in.readInt32(), 0);
    EXPECT_EQ(in.readByte(), 0);
}

TEST(Codec, ListsEndWithThePayloadAndLeaveOutARecordCutShort) {
    auto names = readerOf("'a' 'b' 00");
    EXPECT_THAT(readList(names, &BufferReader::readString), ElementsAre("a", "b"));

    auto cards = readerOf("01 0D  FF  7F 04 37");
    EXPECT_THAT(readCountedCards(cards), ElementsAre(Card::create(3, 1)));
    EXPECT_THAT(readCountedCards(cards), ElementsAre());
    EXPECT_THAT(readCountedCards(cards), ElementsAre(Card::create(1, 0), Card::create(13, 3)));
}

TEST(Codec, ExactlyTheSyncEventsAreCounted) {
    std::vector<int> counted;
    for (int type = -128; type <= 127; ++type)
        if (Events::isSynchEvent(type)) counted.push_back(type);
    EXPECT_THAT(counted, testing::ElementsAreArray({-108, -99, -66, -58, -39, -33, -11, -3,  -2,  26, 28,
                                                    29,   30,  31,  33,  35,  36,  38,  39,  40,  41, 44,
                                                    48,   50,  77,  78,  81,  82,  85,  119, 120, 122}));
}

}  // namespace
}  // namespace pelvaro
