/*
 * Checks how masked bytes are unmasked and how a ResourceManager turns plain names into packed
 * files. The two middle tests build a small index with masked(), while the last goes through the
 * shared instances to the pictures that the shop needs. The sound test rewrites one packed file
 * step by step, so its order matters.
 */
#include "core/platform/ResourceManager.h"

#include "core/session/model/ShoppingItem.h"
#include "engine/Files.h"
#include "engine/Texture.h"
#include "tests/support/ServicesTest.h"

namespace pelvaro {
namespace {

using namespace std::string_literals;
using ResourceManagerTest = ServicesTest;

/// Masked with 0 and without filler.
std::string masked(const std::string& plain) {
    // The s suffix keeps the 0 bytes, at the first of which a plain literal would end.
    return "\0\0\0"s + plain;
}

TEST(Unmasking, SkipsFillerAndRefusesBadHeaders) {
    // Mask 0x20, threshold 5, modulus 3: a 0 is followed by one filler byte, a 4 by two, a 0xFF by none.
    EXPECT_EQ(ResourceManager::decrypt("\x20\x05\x03"
                                       "a\x20?\x24??\xDF"
                                       "z"),
              "A\0\x04\xFFZ"s);
    // The value 2 asks for 2 % 3 + 1 = 3 filler bytes; running out after one is no error.
    EXPECT_EQ(ResourceManager::decrypt("\0\x05\x03\x02?"s), "\x02");
    EXPECT_EQ(ResourceManager::decrypt(masked("\0\x01"s)), "\0\x01"s);
    // Modulus 0 is refused once a byte may fall below the threshold; with threshold 0, as above,
    // it is harmless.
    EXPECT_EQ(ResourceManager::decrypt("\0\x05\0\x01?"s), std::nullopt);
    EXPECT_EQ(ResourceManager::decrypt("ab"), std::nullopt);
}

TEST_F(ResourceManagerTest, TheIndexMapsWholePairsOnly) {
    // A value counts only with its closing colon, so `odd` gets no entry.
    const ResourceManager assets(masked("a.png:17:odd:unended"));
    EXPECT_EQ(assets.getEncryptedFileName("assets/a.png"), "17");
    EXPECT_EQ(assets.getEncryptedFileName("b.png"), "b.png");
    EXPECT_FALSE(assets.isManagedResource("odd"));
}

TEST_F(ResourceManagerTest, ASoundIsUnpackedOnceAndNeverInPart) {
    const std::string stored = files::writablePath() / "stored";
    const ResourceManager assets(masked("ding.wav:" + stored + ":"));
    files::writeAtomically(stored, "x");
    EXPECT_FALSE(std::filesystem::exists(assets.createOrGetDecodedSound("ding.wav")));

    // The second round changes the packed file, yet the copy unpacked in the first is still
    // returned.
    for (const char* sound : {"first", "second"}) {
        files::writeAtomically(stored, masked(sound));
        EXPECT_EQ(files::readRaw(assets.createOrGetDecodedSound("ding.wav")), "first");
    }
    EXPECT_EQ(assets.createOrGetDecodedSound("other.wav"), "other.wav");
}

TEST_F(ResourceManagerTest, TheEngineLoadsEveryShopPictureFromThePackedAssets) {
    for (const ShoppingItem& item : ShoppingItemManager::getInstance().items()) {
        EXPECT_TRUE(ResourceManager::getInstance().isManagedResource(item.getPictureName()));
        EXPECT_TRUE(TextureCache::getInstance().addImage(item.getPictureName())) << item.name;
    }
}

}  // namespace
}  // namespace pelvaro
