/*
 * Exercises the ways to buy coins: scratch cards, text messages and store packs, including outages
 * and switched-off services. A test first sets the server's or the Java side's answers, then opens
 * the screen, because the provider's data and the billing start are asked for on the way in.
 * Results are read from the session, the account, the requests the peer counted and the recorded
 * Java calls. The store tests also follow a receipt across a restart and after the screen was
 * left.
 */
#include "core/session/ServerSettings.h"
#include "engine/CustomEvents.h"
#include "engine/EditBox.h"
#include "engine/Input.h"
#include "shop/store/ShopEventHandlers.h"
#include "shop/store/StoreEvents.h"
#include "standin/shop/TopUp.h"
#include "tests/shop/ShopScreenTest.h"
#include "ui/widgets/CommonButton.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

// Bit 2, value 4. The tests assign it as the whole feature mask, so no other bit is set along with
// it.
constexpr std::uint64_t kStoreDisabled = 1 << 2;

class TopUpTest : public ShopScreenTest {
protected:
    // Without a tab name the screen stays on what it shows first, which is the card form when
    // local payments are on.
    void open(const char* tab = nullptr) {
        SwitchScene::switchToAddMoneyScreen();
        arriveAt("AddMoneyScreen");
        if (tab) tapText(tab);
    }
    // Relies on the order of the boxes: the code comes first, the serial second. The wait lets an
    // answer arrive, or shows that no request went out.
    void submitCard(const std::string& code, const std::string& serial) {
        findAll<EditBox>()[0]->setText(code);
        findAll<EditBox>()[1]->setText(serial);
        tapText("Nạp");
        wait(0.5);
    }
    /// The provider's answer up to its lists of carriers that are out of service.
    static Packet providerInfo() {
        // The packet is incomplete on purpose: callers append two lists, each a count followed by
        // that many carriers, and may add a third count for message offers.
        return Packet(Event::ContentProviderInfo).string("222").string("111").string("NAP");
    }
    /// The store takes the order and says no more until the test does.
    void holdPurchases() { answerJava(store::kLaunchPurchase.name, JavaValue()); }
};

TEST_F(TopUpTest, TheServerIsToldTheCarrierOfTheSim) {
    // An empty network code, as without a SIM, falls back to carrier 2, the same as "04".
    const std::pair<const char*, int> cases[] = {{"01", 0}, {"02", 1}, {"04", 2}, {"", 2}};
    for (const auto& [networkCode, carrier] : cases) {
        answerJava(java::kGetTelcoMnc.name, std::string(networkCode));
        open();
        EXPECT_EQ(peer().last(Request::GetContentProviderInfo).readByte(), carrier) << networkCode;
    }
}

TEST_F(TopUpTest, AScratchCardPaysAtItsCarriersRateAndOnlyOnce) {
    const int before = money();
    open();
    EXPECT_TRUE(seesPart("25.000 xu\n50.000 xu\n125.000 xu"));
    EXPECT_EQ(focusedField(), findAll<EditBox>()[0]) << "the card's code takes the keys at once";
    // With the serial empty nothing may be sent, hence the count of 0 after the tap.
    submitCard("312345678901", "");
    EXPECT_EQ(peer().count(Request::Naptehcoa), 0);
    shot("top-up-card");

    tapText("Sao Mai");
    EXPECT_TRUE(seesPart("30.000 xu\n60.000 xu\n150.000 xu"));
    // The credit proves that the chosen carrier was sent along: the same card is worth 150.000 at
    // this rate, but the top amount listed before the switch was 125.000.
    submitCard("312345678901", "77");
    EXPECT_EQ(money(), before + 150'000);
    tapText("Đồng ý");

    // The same code and serial again: the server must refuse them and leave the account at the
    // first credit.
    submitCard("312345678901", "77");
    EXPECT_TRUE(sees("Nạp tiền lỗi, thẻ đã bị sử dụng từ trước rồi"));
    EXPECT_EQ(account().money, before + 150'000);
}

TEST_F(TopUpTest, TheSerialNeverLeavesItsField) {
    open();
    const auto copyFrom = [](EditBox& box) {
        // Seeds the clipboard so that a copy that does nothing can be told from one that works:
        // the serial's box must leave "before" in place.
        clipboard::setText("before");
        box.setText("0123456789");
        box.focus();
        Input::getInstance().text({TextInput::Kind::SelectAll});
        Input::getInstance().text({TextInput::Kind::Copy});
        box.unfocus();
        return clipboard::text();
    };
    const auto boxes = findAll<EditBox>();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(copyFrom(*boxes[0]), "0123456789");
    EXPECT_EQ(copyFrom(*boxes[1]), "before");
}

TEST_F(TopUpTest, CarriersThatAreOutOfServiceAreNamedAndUnknownOnesIgnored) {
    // The first list has 4 entries (1, 3, -1, 0) and yields the two names on the message tab. The
    // second has 2 entries (100, 2) and yields the one on the card tab. Numbers that match no
    // carrier are passed over without upsetting the rest of the list.
    peer().answer(Request::GetContentProviderInfo, providerInfo().bytes(4, 1, 3, -1, 0).bytes(2, 100, 2));
    open();
    submitCard("312345678901", "77");
    EXPECT_TRUE(seesPart("Tre Xanh bị lỗi"));
    shot("top-up-card-outage");
    EXPECT_EQ(peer().count(Request::Naptehcoa), 0);
    tapText("Đồng ý");

    tapText("Tin nhắn");
    EXPECT_TRUE(seesPart(" Sao Mai, Hồng Hạc đang gặp trục trặc"));
    shot("top-up-message-outage");
    tapText("Đồng ý");
}

TEST_F(TopUpTest, ASuspendedServiceSaysSo) {
    server().find<standin::TopUp>().setSuspended(true);
    SwitchScene::switchToAddMoneyScreen();
    EXPECT_TRUE(
        waitForText("Dịch vụ nạp tiền bằng thẻ cào đang tạm ngừng hoạt động. Xin vui lòng thực hiện sau"));
    // The refusal must also end the wait, or the indicator would go on covering the screen.
    EXPECT_FALSE(find<BusyIndicator>());
    shot("top-up-suspended");
}

TEST_F(TopUpTest, EachMessageOptionOpensTheComposerWithItsOwnNumber) {
    // Both outage lists are empty and no third count follows, which leaves the two standard
    // options.
    peer().answer(Request::GetContentProviderInfo, providerInfo().bytes(0, 0));
    open("Tin nhắn");
    EXPECT_TRUE(seesPart("15.000 (15.000$)"));
    shot("top-up-message");
    // The buttons run opposite to the packet: the first uses "111", which the packet carries
    // second, and the next uses "222".
    for (const CommonButton* button : findAll<CommonButton>()) tap(*button);
    EXPECT_THAT(javaCalls(java::kSendTextMessage.name),
                ElementsAre(JavaArgs{"111", "NAP"}, JavaArgs{"222", "NAP"}));
}

TEST_F(TopUpTest, AShortListOfMessagesLeavesOneOption) {
    // A third count replaces the standard pair. A count of 0 leaves the 10.000 option alone; a
    // count of 1 brings its own number, text, price and coins, so 5000 and 7000 show as "5.000
    // (7.000$)".
    const std::pair<Packet, const char*> cases[] = {
        {providerInfo().bytes(0, 0, 0), "10.000 (10.000$)"},
        {providerInfo().bytes(0, 0, 1).string("333").string("XU").int32(5000).int32(7000), "5.000 (7.000$)"},
    };
    for (const auto& [answer, offer] : cases) {
        peer().answer(Request::GetContentProviderInfo, answer);
        open("Tin nhắn");
        EXPECT_TRUE(seesPart(offer));
        EXPECT_EQ(findAll<CommonButton>().size(), 1u);
    }
}

TEST_F(TopUpTest, EveryPackBoughtIsCreditedByTheServer) {
    const int before = money();
    open("Google Play");
    shot("top-up-store");
    for (int i = 0; i < 2; ++i) {
        tapImage("naptien_appstore_250.png");
        EXPECT_TRUE(waitForText("Bạn vừa mua 250000$ qua Google Play."));
        tapText("Đồng ý");
        // Goes back to the packs for the next round. Opening the tab repeatedly must not start
        // billing again, which the single recorded start confirms.
        tapText("Google Play");
    }
    EXPECT_EQ(money(), before + 500'000);
    EXPECT_EQ(javaCalls(store::kStartBilling.name).size(), 1u);
}

TEST_F(TopUpTest, EachPackBuysItsOwnProductFromAStoreOpenedWithTheConfiguredKey) {
    // Must come before the tab is opened, since billing starts then and takes the key with it.
    ServerSettings::getInstance().extractSettingFromJson(R"({"storepublickey": "MIIBIjANBgkq"})");
    holdPurchases();
    open("Google Play");
    // Tapped out of price order, so the products below match only if each picture is tied to its
    // own product. With purchases held, no answer comes between the taps.
    for (const char* pack :
         {"naptien_appstore_1200.png", "naptien_appstore_40.png", "naptien_appstore_250.png"})
        tapImage(pack);
    EXPECT_THAT(javaCalls(store::kStartBilling.name),
                ElementsAre(JavaArgs{"Pelvaro store", "MIIBIjANBgkq", true}));
    EXPECT_THAT(
        javaCalls(store::kLaunchPurchase.name),
        ElementsAre(JavaArgs{"com.qz.vorta.minkaplay.20usd", ""}, JavaArgs{"com.qz.vorta.minkaplay.1usd", ""},
                    JavaArgs{"com.qz.vorta.minkaplay.5usd", ""}));
}

TEST_F(TopUpTest, AReceiptThatWasNotAnsweredIsSentAgainAfterARestartAndCreditedOnce) {
    const int before = money();
    peer().silence(Request::VerifyTransactionReceipt);
    open("Google Play");
    tapImage("naptien_appstore_40.png");
    ASSERT_TRUE(waitForRequest(Request::VerifyTransactionReceipt));
    EXPECT_EQ(money(), before);
    // Keeps a copy, because the session drops its pending receipt once the answer comes and the
    // last step sends the same data again.
    const auto receipt = session().getPendingReceipt();
    ASSERT_TRUE(receipt);

    // The server has to answer again before the restart, as that is when the client resends the
    // receipt.
    peer().restore(Request::VerifyTransactionReceipt);
    restart();
    EXPECT_TRUE(waitForText("Bạn vừa mua 40000$ qua Google Play."));
    EXPECT_FALSE(session().getPendingReceipt());

    session().verifyTransactionReceipe(receipt->signature, receipt->purchaseData, "app");
    wait(1);
    // Three sends: the unanswered one, the one after the restart and the repeat just above.
    // Together they may credit 40.000 once.
    EXPECT_EQ(peer().count(Request::VerifyTransactionReceipt), 3);
    EXPECT_EQ(account().money, before + 40'000);
    EXPECT_EQ(money(), before + 40'000);
}

TEST_F(TopUpTest, APurchaseThatEndsAfterTheScreenWasLeftIsStillForwardedIfItHasAReceipt) {
    holdPurchases();
    open("Google Play");
    tapImage("naptien_appstore_40.png");
    SwitchScene::switchToShoppingScreen();
    arriveAt("ShoppingScreen");
    // Leaves the request unanswered, so the busy indicator is still up when the error event has to
    // remove it.
    peer().silence(Request::VerifyTransactionReceipt);

    // A signature without a purchase record is no receipt: nothing is stored as pending. The next
    // event carries both and is forwarded, although the top-up screen is gone.
    customEvents::dispatch(store::event::kMarketPurchase, {{store::key::kSignature, "signed"}});
    EXPECT_FALSE(session().getPendingReceipt());
    customEvents::dispatch(store::event::kMarketPurchase,
                           {{store::key::kSignature, "signed"}, {store::key::kPurchaseRecord, "{}"}});
    EXPECT_TRUE(waitForRequest(Request::VerifyTransactionReceipt));
    EXPECT_TRUE(find<BusyIndicator>());
    customEvents::dispatch(store::event::kUnexpectedError);
    EXPECT_FALSE(find<BusyIndicator>());
}

TEST_F(TopUpTest, WithoutBillingNoPurchaseStarts) {
    struct Handler : IShopEventHandler {
        void billingNotSupported() override { ++refusals; }
        int refusals = 0;
    } handler;
    vexlo_EventHandlers::getInstance().addHandler(handler);
    // Registered twice on purpose: the handler must still be told once, so refusals ends at 1.
    vexlo_EventHandlers::getInstance().addHandler(handler);
    // An empty handler leaves the start of billing without an answer, which the client treats as
    // unsupported. It must be in place before the tab opens.
    answerJava(store::kStartBilling.name, JavaBridge::Handler());

    open("Google Play");
    EXPECT_EQ(handler.refusals, 1);
    tapImage("naptien_appstore_40.png");
    EXPECT_THAT(javaCalls(store::kLaunchPurchase.name), ElementsAre());
}

TEST_F(TopUpTest, WithoutLocalPaymentsTheStoreIsAllThereIs) {
    // Takes away the card form and the tab captions, so the packs show at once and no tab needs a
    // tap.
    session().paymentsEnabled = false;
    open();
    EXPECT_TRUE(sees("Nạp xu"));
    EXPECT_FALSE(seesPart("Thẻ cào"));
    EXPECT_FALSE(sees("Số thẻ:"));
    EXPECT_TRUE(seesImage("naptien_appstore_1200.png"));
    shot("top-up-store-only");
}

TEST_F(TopUpTest, ADisabledStoreSaysSoUnderEitherHeader) {
    session().featureMask = kStoreDisabled;
    open("Google Play");
    EXPECT_TRUE(sees("Nạp tiền qua GooglePlay tạm thời ngừng hoạt động."));
    shot("top-up-store-closed");
    // The card form is still on show after the tap on the closed store.
    EXPECT_TRUE(sees("Số thẻ:"));

    // The feature mask stays set, so both switches are off now and the other header comes with its
    // own wording.
    session().paymentsEnabled = false;
    open();
    EXPECT_TRUE(sees("Nạp xu"));
    EXPECT_TRUE(seesPart("Chức năng nạp tiền IAP tạm thời ngừng hoạt động."));
    EXPECT_FALSE(seesImage("naptien_appstore_40.png"));
    shot("top-up-disabled");
}

}  // namespace
}  // namespace pelvaro
