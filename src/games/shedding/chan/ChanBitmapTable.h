#pragma once

#include <memory>
#include <utility>

#include "games/shedding/chan/ChanTableLogic.h"
#include "games/shedding/chan/XuongCuocDialog.h"
#include "games/shedding/chan/rules/ChanEvent.h"
#include "table/M4GameBitmapTable.h"
#include "table/cards/TouchBitmapButton.h"

namespace pelvaro {

class Label;

/// The table of Chắn: the deal of nineteen long cards and the extra one, drawing, taking, chíu and giving
/// back, fouls, the win with its declaration, and the rules of the table.
class ChanBitmapTable : public TableWithLogic<ChanTableLogic, M4GameBitmapTable>,
                        public ITouchButtonView,
                        public IXuongCuocDialogView {
public:
    static Ref<Scene> scene() { return createTable<ChanBitmapTable>(); }

    void init() override;
    std::string screenName() const override { return "ChanScreen"; }
    int onCustomEvent(const QZEvent& event) override;

    void touchBegan(Sprite& button) override;
    void touchEnded(Sprite& button) override;
    /// A row of the declaration panel was tapped.
    void xuongCuocCallback(int id) override;

    // For a look from outside.
    const cuoc::Counts& getDeclarationCounts() const { return counts_; }
    std::string getThongBaoText() const;
    int getNocCount() const { return nocCount_; }
    bool isDeclaring() const { return getChildByTag(XuongCuocDialog::kTag) != nullptr; }
    const SingleChanBitmapCardSuite& getStockRow() const { return *stockRow_; }
    const SingleChanBitmapCardSuite& getUChanRow() const { return *chanRow_; }
    const SingleChanBitmapCardSuite& getCaRow() const { return *caRow_; }
    const SingleChanBitmapCardSuite& getURow() const { return *uRow_; }
    const Label& getRulesLabel() const { return *rulesLabel_; }

protected:
    void initBackground() override;
    void onTableSyn(BufferReader& in) override;
    void onContinueGame() override;
    GameBitmapPlayer* addPlayerToTable(const GamePlayer& player) override;
    void removePlayerFromTable(Seat seat) override;
    void removeOtherItemsFromTable() override;
    void changeButtonState() override;
    void createNormalGameReadyButton() override;
    void createSoloGameReadyButton() override;
    void startTimer() override;
    int getPunishExitDuringGameMoney() const override {
        return getGameLogic().getPunishExitDuringGameMoney();
    }
    std::string getExitDuringGameTitle() const override { return getPunishExitTitle(); }

private:
    /// In window heights: the top of the notice, just under the top seat, and its usual height.
    static constexpr float kNoticeTop = 0.765f;
    static constexpr float kNoticeHeight = 0.2f;
    /// In window heights: the middle of the gap between the top seat's pairs and the stock row over my hand,
    /// where a drawn hand's notice stands with the stock button.
    static constexpr float kDrawNoticeMiddle = 0.59f;

    // ChanBitmapTable.cpp: the running hand.
    bool dispatch(ChanEvent type, BufferReader& in);
    bool onDealCard(BufferReader& in);
    void showBocCai(ChanCard card);
    /// The extra card turns face up, then goes to the seat that was dealt it.
    void showBocCaiAction1();
    void showBocCaiAction2();
    void onDealCardAction1(const std::vector<ChanCard>& cards);
    bool onDiscard(BufferReader& in);
    bool onPickCard(BufferReader& in);
    bool onTakeCard(BufferReader& in);
    void onForfeit();
    bool onChiu(BufferReader& in);
    bool onTraCua(BufferReader& in);
    bool onErrorReturn(BufferReader& in);
    void processChiu();
    void afterCardOnOffer(bool chiu, bool autoRequestPass);
    /// The seat whose table row holds the card on offer.
    Seat offerSeat() const;
    void restyleHighlighted();
    void highlight(const Ref<ChanBitmapCard>& card, void (ChanBitmapCard::*look)());
    /// Takes the card out of the giver's hand when it is mine, and lays it on the receiver's row, lit.
    void moveToTable(ChanBitmapPlayer& giver, ChanBitmapPlayer& receiver, ChanCard card, bool mine,
                     void (ChanBitmapCard::*look)());
    void readSyncedSeat(BufferReader& in);
    /// My seat from a sync, whose hand then takes touches again.
    void synMyInfor(const std::vector<ChanCard>& table, const std::vector<ChanCard>& taken,
                    const std::vector<ChanCard>& hand);
    void showChiuButton(bool shown, bool offer);
    void createPickButton(ButtonSlot slot);
    void createTakeButton(ButtonSlot slot);
    void createForfeitButton(ButtonSlot slot);
    void createDiscardButton(ButtonSlot slot);
    void createChiuButton(ButtonSlot slot);
    void createKhongChiuButton(ButtonSlot slot);
    void createTraCuaButton(ButtonSlot slot);
    void pickCallback();
    void forfeitCallback();
    void setNocCount(int count);
    void playSoundEffectWhenDiscard(ChanCard card);
    void playSoundEffectWhenTakeCard();
    void playSoundEffectWhenDuoi();
    void playSoundEffectWhenChiu();
    void playSoundEffectWhenU();
    void discard();
    void takeCard();
    void traCua();
    void showDoiChiuSprite(bool shown);
    void moveDoiChiuTo(Vec2 point);

    // ChanTableEnd.cpp: the win, the declaration, the end of a hand, and the rules of the table.
    bool onU(BufferReader& in);
    void onCanU();
    void createUButton(ButtonSlot slot);
    void createKhongUButton(ButtonSlot slot);
    bool onXuongCuoc(BufferReader& in);
    bool onHoa(BufferReader& in);
    bool onLeaveWhenGameInProgress(BufferReader& in);
    bool processSetupChanTable(BufferReader& in);
    void showUChanCardSuite(ChanBitmapPlayer& winner, const std::vector<ChanCard>& stock,
                            const std::vector<ChanCard>& hand, const std::vector<ChanCard>& taken,
                            std::optional<ChanCard> winning);
    void removeAllPlayersCardSuite();
    void showAllPlayersAlertMoneyChange();
    /// The settlement of a declaration, shown over the seats.
    void updateMoneyAfterXuongCuoc(const ChanDeclarationResult& result);
    void updatePlayersMoneyAfterLeaveInGameProgress(ChanBitmapPlayer& leaver, int amount);
    void showXuongCuocDialog();
    /// Centres the winning hand in the room that the declaration panel, when `besideDialog`, leaves it.
    void layOutWinningHand(bool besideDialog);
    /// From where to where a row of the winning hand at this height may run: beyond `left`, and clear of
    /// the seats that stand at its height.
    std::pair<float, float> winningRowRoom(float y, float left) const;
    void hideXuongCuocDialog();
    void setChanTableSetting(const ChanSettings& settings);
    void showChanSetting();
    void showGaConfig(bool shown);
    void showNocs(bool shown);
    void showBtnXemNoc();
    void hideBtnXemNoc();
    /// Shrinks the notice to its text and lowers it into the gap between the top seat's rows and my hand,
    /// for an end of hand that leaves every seat's cards on the table.
    void placeNoticeBetweenRows();
    void hideStockDish();
    void createXuongCuocButton(ButtonSlot slot);
    void createHuyButton(ButtonSlot slot);
    void xuongCuoc();
    void huyCallback();
    void uCallback();
    void khongUCallback();
    void createChanSettingButton(ButtonSlot slot);
    void chanSettingCallback();
    void startXuongCuocTimer();
    void setThongBaoText(const std::string& text);
    void clearThongBaoText();
    void endHand();

    Ref<ChanBitmapCard> extraCard_;
    std::unique_ptr<SingleChanBitmapCardSuite> chanRow_;
    std::unique_ptr<SingleChanBitmapCardSuite> caRow_;
    std::unique_ptr<SingleChanBitmapCardSuite> uRow_;
    std::unique_ptr<SingleChanBitmapCardSuite> stockRow_;
    Weak<ChanBitmapCard> highlighted_;
    Ref<Sprite> notice_;
    Ref<Label> noticeLabel_;
    Ref<Sprite> doiChiu_;
    Ref<Sprite> dish_;
    Ref<Sprite> nocBadge_;
    Ref<Label> nocLabel_;
    Ref<TouchBitmapButton> btnXemNoc_;
    Ref<TouchBitmapButton> btnXemGa_;
    Ref<Label> rulesLabel_;
    cuoc::Counts counts_{};
    int nocCount_ = 0;
    int t1_ = 20;
    int t2_ = 13;
    bool settingsFirst_ = true;
    bool myWinClaimed_ = false;
    bool chiuWindow_ = false;
    /// The hand has ended in a draw, which leaves every seat's cards on the table: the stock button keeps
    /// its place between them while other notices come and go.
    bool drawn_ = false;
    /// The toast that tells of the last foul, which gives way to the result once the hand is over.
    std::string foulToast_;
};

}  // namespace pelvaro
