// The running hand of Chắn: the deal, the moves of a turn, chíu, fouls and the table sync.
#include "games/shedding/chan/ChanBitmapTable.h"

#include "core/net/requests/MoveRequests.h"
#include "core/net/wire/WireCards.h"
#include "core/session/SessionManager.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "table/widgets/AutoContinue.h"
#include "table/widgets/StopWatch.h"
#include "ui/Layout.h"
#include "ui/widgets/BitmapToast.h"

namespace pelvaro {
namespace {

constexpr int kExtraCardZ = 500;
constexpr int kNoticeZ = 800;
constexpr int kDoiChiuZ = 850;
constexpr int kDishZ = 5;
constexpr int kStockButtonZ = 500;
/// In window heights, from the bottom: the countdown to the next hand, under the winning hand.
constexpr float kBannerY = 0.05f;
/// In window heights, between my hand and a toast.
constexpr float kToastGap = 0.01f;
constexpr int kChiuSeconds = 10;
constexpr std::int8_t kChiuOfferMode = 5;
constexpr Color kChiuTint{150, 255, 255};

bool isDeckCard(ChanCard card) {
    return ChanCardSuite::isValid(card);
}

std::vector<ChanCard> readDeckCards(BufferReader& in, int count) {
    std::vector<ChanCard> cards = readCards<ChanCard>(in, count);
    std::erase_if(cards, [](ChanCard card) { return !isDeckCard(card); });
    return cards;
}

}  // namespace

void ChanBitmapTable::init() {
    M4GameBitmapTable::init();
    // Plain names, so that the lambdas below may capture them.
    const float w = windowSize().width;
    const float h = windowSize().height;
    const float cardW = ChanBitmapCard::getWidth();
    const float cardH = ChanBitmapCard::getHeight();

    // Over the top of my hand.
    getToast().setPosition(
        {0.5f * w, (1 + ChanBitmapPlayer::kHandAnchor) * cardH + kToastGap * h + getToast().getHeight() / 2});

    extraCard_ = add(ChanBitmapCard::create(2, 0, ui::center())).z(kExtraCardZ).hidden();
    extraCard_->touchable = false;

    dish_ = add(Sprite::create("dia_noc.png")).fitHeight(0.2f * h).at(0.5f * w, 0.58f * h).z(kDishZ).hidden();
    nocBadge_ = add(Sprite::create("so_noc.png"))
                    .fitHeight(0.07f * h)
                    .at(0.5f * w + 0.1f * h, 0.64f * h)
                    .z(kDishZ + 1)
                    .hidden();
    nocLabel_ = add(Label::create("", {.size = 0.04f * h, .face = Face::Bold, .outlineWidth = 1.5f}))
                    .at(nocBadge_->getPosition())
                    .z(kDishZ + 2);

    const float middle = 0.5f * w;
    const auto makeRow = [&](float y, int z) {
        auto row = SingleChanBitmapCardSuite::create();
        row->anchor = {middle, y};
        row->columnStep = 0.9f * cardW;
        row->zIndex = z;
        row->addToParent(*this);
        return row;
    };
    // The winning hand, under the notice; the ù card stands at the end of the cạ row.
    chanRow_ = makeRow((kNoticeTop - kNoticeHeight) * h - 0.05f * cardH - 0.5f * cardH, 10);
    // Low enough for the marks of the pairs to show, high enough to clear the next-hand banner.
    caRow_ = makeRow(chanRow_->anchor.y - 0.5f * cardH, 30);
    uRow_ = makeRow(caRow_->anchor.y, 50);
    // Over the hands, which stay on the table after a draw game.
    stockRow_ = makeRow(0.5f * h - 0.4f * cardH, 100);
    stockRow_->cardsPerRow = 12;
    stockRow_->rowStep = 1.5f * cardW;

    notice_ = add(Sprite::create("thong_bao_chan.png")).z(kNoticeZ).hidden();
    noticeLabel_ = add(Label::create("", {.size = 0.04f * h, .face = Face::Bold, .align = Align::Center}))
                       .color(colors::kBlack)
                       .z(kNoticeZ + 1);
    doiChiu_ = add(Sprite::create("doi_chiu.png")).fitHeight(0.12f * h).at(0.5f * w, 1.2f * h).z(kDoiChiuZ);
    btnXemNoc_ = add(TouchBitmapButton::create("btn_xem_noc.png", this)).z(kStockButtonZ);
    place(btnXemNoc_).fitHeight(0.09f * h);
    hideBtnXemNoc();

    rulesLabel_ = add(Label::create("", {.size = 0.035f * h, .face = Face::Bold, .outlineWidth = 1.5f}))
                      .color({255, 233, 160})
                      .anchor(0, 0);
    btnXemGa_ = add(TouchBitmapButton::create("btn_xem_ga.png", this));
    place(btnXemGa_).fitHeight(0.07f * h);
    showChanSetting();
    getAutoContinue().setBannerY(kBannerY * h);
}

void ChanBitmapTable::initBackground() {
    const Size window = windowSize();
    ui::backdrop(*this, window.width > 1.4f * window.height ? "chan_table.png" : "chan_table_ipad.png");
}

int ChanBitmapTable::onCustomEvent(const QZEvent& event) {
    if (GameBitmapTable::onCustomEvent(event) != 1) return 0;
    BufferReader in(event);
    if (!dispatch(ChanEvent{event.getType()}, in)) requestTableState();
    return 1;
}

bool ChanBitmapTable::dispatch(ChanEvent type, BufferReader& in) {
    switch (type) {
        case ChanEvent::Deal: return onDealCard(in);
        case ChanEvent::Discard: return onDiscard(in);
        case ChanEvent::Draw: return onPickCard(in);
        case ChanEvent::Take: return onTakeCard(in);
        case ChanEvent::Pass: return onForfeit(), true;
        case ChanEvent::Chiu: return onChiu(in);
        case ChanEvent::TraCua: return onTraCua(in);
        case ChanEvent::Fault: return onErrorReturn(in);
        case ChanEvent::DrawGame: return onHoa(in);
        case ChanEvent::Win: return onU(in);
        case ChanEvent::MayWin: return onCanU(), true;
        case ChanEvent::Declaration: return onXuongCuoc(in);
        case ChanEvent::LeftDuringGame: return onLeaveWhenGameInProgress(in);
        case ChanEvent::Settings: return processSetupChanTable(in);
    }
    return true;
}

// The deal.

bool ChanBitmapTable::onDealCard(BufferReader& in) {
    const Seat seat = in.readByte();
    const ChanCard extra = readCard<ChanCard>(in);
    std::vector<ChanCard> mine = readDeckCards(in, static_cast<int>(in.remaining()));
    if (!getPlayer(seat)) return false;
    if (!GameBitmapTable::onDealCard()) return true;
    highlighted_.reset();
    getGameLogic().initGameLogicAfterDealCard(seat);
    dish_->setVisible(true);
    getControlBar().invisibleAllButton();
    showBocCai(extra);
    scheduleOnce("deal", 3,
                 [this, mine = std::move(mine), hold = SessionManager::getInstance().holdNetwork()] {
                     onDealCardAction1(mine);
                 });
    return true;
}

void ChanBitmapTable::showBocCai(ChanCard card) {
    extraCard_->setValue(card.number, card.suit);
    extraCard_->setNormalState();
    extraCard_->setFaceState(FaceState::Down);
    extraCard_->stopAllActions();
    extraCard_->setRotation(0);
    place(extraCard_).at(ui::center()).visible(true);
    extraCard_->runAction(act::sequence({act::delay(0.5f), act::call([this] { showBocCaiAction1(); }),
                                         act::delay(1), act::call([this] { showBocCaiAction2(); })}));
}

void ChanBitmapTable::showBocCaiAction1() {
    extraCard_->setFaceState(FaceState::Up);
}

void ChanBitmapTable::showBocCaiAction2() {
    const Vec2 target = getActivePlayer() ? getActivePlayer()->getPosition() : ui::center();
    extraCard_->runAction(act::moveTo(1, target));
}

void ChanBitmapTable::onDealCardAction1(const std::vector<ChanCard>& cards) {
    extraCard_->setVisible(false);
    setNocCount(chan::kStockSize);
    if (auto* me = getMe()) {
        me->animateDealCard(cards);
        me->allowControlHandCards();
    }
    startTimer();
    updateGameStatus(chan::kMustDiscard);
    changeButtonState();
}

// The moves of a turn.

Seat ChanBitmapTable::offerSeat() const {
    const ChanTableLogic& logic = getGameLogic();
    const Seat active = logic.getActivePlayerPosition();
    return getGameStatus() == chan::kDiscarded ? logic.backReadyPosition(active) : active;
}

void ChanBitmapTable::restyleHighlighted() {
    if (auto* card = highlighted_.get(); card && card->getParent()) card->setNormalState();
    highlighted_.reset();
}

void ChanBitmapTable::highlight(const Ref<ChanBitmapCard>& card, void (ChanBitmapCard::*look)()) {
    ((*card).*look)();
    highlighted_ = card;
}

void ChanBitmapTable::moveToTable(ChanBitmapPlayer& giver, ChanBitmapPlayer& receiver, ChanCard card,
                                  bool mine, void (ChanBitmapCard::*look)()) {
    Vec2 from = giver.getPosition();
    if (mine) {
        const auto held = giver.getHandRow().findCard(card.number, card.suit);
        from = held->getPosition();
        giver.getHandRow().removeCardFromScreen(*held);
        giver.arrangeHand();
    }
    if (!isDeckCard(card)) return;
    const auto view = receiver.getTableRow().addCard(card, from);
    receiver.getTableRow().synchronizeAnimateArrangeCard();
    highlight(view, look);
}

bool ChanBitmapTable::onDiscard(BufferReader& in) {
    const ChanCard card = readCard<ChanCard>(in);
    const bool chiu = in.readByte() == 1;
    ChanBitmapPlayer* player = getActivePlayer();
    const bool mine = isMyTurn();
    if (!player || (mine && !player->getHandRow().findCard(card.number, card.suit))) return false;

    playSoundEffectWhenDiscard(card);
    getGameLogic().updateStateAfterDiscard(card);
    cancelTimer();
    restyleHighlighted();
    moveToTable(*player, *player, card, mine, &ChanBitmapCard::setDiscardState);
    getGameLogic().updateGameStatusAfterForfeitOrDiscard();
    getGameLogic().moveToNextActivePlayer();
    afterCardOnOffer(chiu, false);
    return true;
}

void ChanBitmapTable::afterCardOnOffer(bool chiu, bool autoRequestPass) {
    if (chiu) return processChiu();
    startTimer();
    changeButtonState();
    const auto* me = getMe();
    if (!isMyTurn() || !me || !me->isFault()) return;
    // A faulted player may not take, so its turn is a formality.
    autoRequestPass ? forfeitCallback() : pickCallback();
}

bool ChanBitmapTable::onPickCard(BufferReader& in) {
    const ChanCard card = readCard<ChanCard>(in);
    const bool chiu = in.readByte() == 1;
    ChanBitmapPlayer* player = getActivePlayer();
    if (!player) return false;
    cancelTimer();
    setNocCount(nocCount_ - 1);
    restyleHighlighted();
    getGameLogic().updateStateAfterPickCard(card);
    if (isDeckCard(card)) {
        const auto view = player->getTableRow().addCard(card, ui::center());
        player->getTableRow().synchronizeAnimateArrangeCard();
        highlight(view, &ChanBitmapCard::setPickCardState);
    }
    getGameLogic().updateGameStatusAfterPickCard();
    afterCardOnOffer(chiu, true);
    return true;
}

bool ChanBitmapTable::onTakeCard(BufferReader& in) {
    const ChanCard card = readCard<ChanCard>(in);
    ChanBitmapPlayer* player = getActivePlayer();
    ChanBitmapPlayer* offerer = getPlayer(offerSeat());
    const bool mine = isMyTurn();
    if (!player || !offerer || !getGameLogic().getCurrentDiscard() || offerer->getTableRow().empty() ||
        (mine && !player->getHandRow().findCard(card.number, card.suit)))
        return false;

    playSoundEffectWhenTakeCard();
    cancelTimer();
    Vec2 from = player->getPosition();
    if (mine) {
        const auto held = player->getHandRow().findCard(card.number, card.suit);
        from = held->getPosition();
        player->getHandRow().removeCardFromScreen(*held);
        player->arrangeHand();
    }
    const auto offered = offerer->getTableRow().back();
    player->getChanRow().addCard(offered->getCard(), offered->getPosition());
    offerer->getTableRow().removeCardFromScreen(*offered);
    offerer->getTableRow().animateArrangeCard();
    if (isDeckCard(card)) player->getChanRow().addCard(card, from);
    player->getChanRow().synchronizeAnimateArrangeCard();
    highlighted_.reset();
    getGameLogic().updateGameStatusAfterTakeCard();
    startTimer();
    changeButtonState();
    return true;
}

void ChanBitmapTable::onForfeit() {
    playSoundEffectWhenDuoi();
    cancelTimer();
    getGameLogic().updateGameStatusAfterForfeitOrDiscard();
    getGameLogic().moveToNextActivePlayer();
    afterCardOnOffer(false, false);
}

// Chíu.

void ChanBitmapTable::processChiu() {
    chiuWindow_ = true;
    const auto& offered = getGameLogic().getCurrentDiscard();
    const bool canChiu = getMe() && offered && getMe()->canChiu(*offered);
    if (canChiu) {
        showDoiChiuSprite(true);
        getStopWatch().startWatch(kChiuSeconds);
    }
    showChiuButton(canChiu, true);
}

void ChanBitmapTable::showDoiChiuSprite(bool shown) {
    const auto [w, h] = windowSize();
    moveDoiChiuTo(shown ? Vec2{0.5f * w, 0.8f * h} : Vec2{0.5f * w, 1.2f * h});
}

void ChanBitmapTable::moveDoiChiuTo(Vec2 point) {
    doiChiu_->stopAllActions();
    doiChiu_->runAction(act::moveTo(0.3f, point));
}

bool ChanBitmapTable::onChiu(BufferReader& in) {
    const Seat seat = in.readByte();
    const bool claimed = in.readByte() == 1;
    ChanBitmapPlayer* claimant = getPlayer(seat);
    if (!claimant) return false;
    const auto& offered = getGameLogic().getCurrentDiscard();
    ChanBitmapPlayer* offerer = getPlayer(offerSeat());
    const bool mine = claimant == getMe();
    if (claimed &&
        (!offered || !offerer || offerer->getTableRow().empty() || (mine && !claimant->canChiu(*offered))))
        return false;

    getStopWatch().cancelWatch();
    showDoiChiuSprite(false);
    chiuWindow_ = false;
    if (!claimed) {
        startTimer();
        changeButtonState();
        return true;
    }
    playSoundEffectWhenChiu();
    if (mine) getStopWatch().startWatch(kChiuSeconds);
    const ChanCard card = *offered;
    for (int i = 0; i < 3; ++i) {
        Vec2 from = getActivePlayer() ? getActivePlayer()->getPosition() : ui::center();
        if (mine) {
            const auto held = claimant->getHandRow().findCard(card.number, card.suit);
            from = held->getPosition();
            claimant->getHandRow().removeCardFromScreen(*held);
        }
        claimant->getChanRow().addCard(card, from)->setColor(kChiuTint);
    }
    const auto last = offerer->getTableRow().back();
    claimant->getChanRow().addCard(last->getCard(), last->getPosition())->setColor(kChiuTint);
    offerer->getTableRow().removeCardFromScreen(*last);
    offerer->getTableRow().animateArrangeCard();
    highlighted_.reset();
    if (mine) {
        claimant->arrangeHand();
        showChiuButton(true, false);
    }
    claimant->getChanRow().synchronizeAnimateArrangeCard();
    return true;
}

bool ChanBitmapTable::onTraCua(BufferReader& in) {
    const Seat seat = in.readByte();
    const ChanCard card = readCard<ChanCard>(in);
    const bool chiu = in.readByte() == 1;
    ChanBitmapPlayer* giver = getPlayer(seat);
    const bool mine = giver && giver == getMe();
    if (!giver || (mine && !giver->getHandRow().findCard(card.number, card.suit))) return false;
    ChanTableLogic& logic = getGameLogic();
    const bool discarded = getGameStatus() == chan::kDiscarded;
    const Seat active = logic.getActivePlayerPosition();
    ChanBitmapPlayer* receiver =
        discarded && seat != active ? getPlayer(logic.backReadyPosition(active)) : getActivePlayer();
    if (!receiver) return false;

    logic.updateStateAfterTracua(card);
    getStopWatch().cancelWatch();
    restyleHighlighted();
    moveToTable(*giver, *receiver, card, mine, &ChanBitmapCard::setFocusState);
    if (discarded && seat == active) logic.moveToNextActivePlayer();
    if (chiu) return processChiu(), true;
    startTimer();
    changeButtonState();
    if (isMyTurn() && mine && getGameStatus() == chan::kPicked) forfeitCallback();
    return true;
}

// Fouls.

bool ChanBitmapTable::onErrorReturn(BufferReader& in) {
    const Seat seat = in.readByte();
    const int code = in.readByte();
    ChanBitmapPlayer* player = getPlayer(seat);
    if (!player) return false;
    const std::string foul = ChanError::getErrorDescription(code);
    if (!getGameLogic().settings().advanced) {
        showToast(foulToast_ = "Lỗi: " + foul, 1, 4);
    } else if (ChanError::isTreoTranh(code)) {
        showToast(foulToast_ = "Bạn phạm lỗi: " + foul, 1, 5);
    } else {
        const std::string who = player == getMe() ? "Bạn phạm lỗi: " : player->getName() + " phạm lỗi: ";
        showToast(foulToast_ = who + foul + ".\nCấm ù và phải đền cho những người chơi khác trong bàn", 2, 5);
        player->setFault(true);
    }
    return true;
}

// The sync.

void ChanBitmapTable::onTableSyn(BufferReader& in) {
    GameBitmapTable::onTableSyn(in);
    t1_ = in.readByte();
    t2_ = in.readByte();
    if (getGameStatus() == chan::kDeclaring) return;
    if (getGameLogic().notInGameProgress()) return changeButtonState();

    ChanTableLogic& logic = getGameLogic();
    dish_->setVisible(true);
    updateActivePlayerPosition(in.readByte());
    logic.setPickCounter(in.readByte());
    setNocCount(chan::kStockSize - logic.getPickCounter());
    const ChanCard offered = readCard<ChanCard>(in);
    // Before the first discard there is no card on offer, whatever the byte says.
    logic.setCurrentDiscard(isDeckCard(offered) ? std::optional(offered) : std::nullopt);
    const bool chiu = in.readByte() == 1;
    std::int8_t chiuMode = 0;
    Seat chiuSeat = kNoSeat;
    if (chiu) {
        chiuMode = in.readByte();
        chiuSeat = in.readByte();
    }
    while (in.isReadable() && !in.hasOverrun()) readSyncedSeat(in);
    if (chiu) {
        chiuWindow_ = chiuMode == kChiuOfferMode;
        return showChiuButton(logic.itsMe(chiuSeat), chiuMode == kChiuOfferMode);
    }
    startTimer();
    changeButtonState();
}

void ChanBitmapTable::readSyncedSeat(BufferReader& in) {
    const Seat seat = in.readByte();
    const bool fault = in.readByte() == 1;
    const std::vector<ChanCard> table = readDeckCards(in, in.readByte());
    const std::vector<ChanCard> taken = readDeckCards(in, in.readByte());
    const bool mine = getGameLogic().itsMe(seat);
    const std::vector<ChanCard> hand = mine ? readDeckCards(in, in.readByte()) : std::vector<ChanCard>();
    ChanBitmapPlayer* player = getPlayer(seat);
    if (!player || in.hasOverrun()) return;
    player->setFault(fault);
    mine ? synMyInfor(table, taken, hand) : player->synOtherInfor(table, taken);
}

void ChanBitmapTable::synMyInfor(const std::vector<ChanCard>& table, const std::vector<ChanCard>& taken,
                                 const std::vector<ChanCard>& hand) {
    getMe()->synMyInfor(table, taken, hand);
    getMe()->allowControlHandCards();
}

// Buttons and the player's moves.

void ChanBitmapTable::changeButtonState() {
    GameBitmapTable::changeButtonState();
    GameControlButtonBar& bar = getControlBar();
    const GameStatus status = getGameStatus();
    const bool playing = status == chan::kDiscarded || status == chan::kPicked ||
                         status == chan::kMustDiscard || status == chan::kDeclaring;
    if (!playing) return;
    if (!isMyTurn()) return bar.invisibleAllButton();
    const bool mayTake = getGameLogic().enableTakeCard();
    if (status == chan::kDiscarded) {
        createPickButton(ButtonSlot::kInnerLeft);
        if (mayTake) createTakeButton(ButtonSlot::kOuterLeft);
        bar.showBottomButton(mayTake ? 2 : 1, 0);
    } else if (status == chan::kPicked) {
        createForfeitButton(ButtonSlot::kInnerRight);
        if (mayTake) createTakeButton(ButtonSlot::kInnerLeft);
        bar.showBottomButton(mayTake ? 1 : 0, 1);
    } else if (status == chan::kMustDiscard) {
        createDiscardButton(ButtonSlot::kInnerLeft);
        bar.showBottomButton(1, 0);
    } else {
        createXuongCuocButton(ButtonSlot::kInnerRight);
        createHuyButton(ButtonSlot::kOuterRight);
        bar.showBottomButton(0, 2);
    }
}

// The owner changes the rules between hands, except in a room of chance.
void ChanBitmapTable::createNormalGameReadyButton() {
    M4GameBitmapTable::createNormalGameReadyButton();
    createChanSettingButton(ButtonSlot::kInnerLeft);
    getControlBar().showBottomButton(1, 2);
    getControlBar().showCenterButton();
}

void ChanBitmapTable::createSoloGameReadyButton() {
    M4GameBitmapTable::createSoloGameReadyButton();
    createChanSettingButton(ButtonSlot::kInnerLeft);
    getControlBar().showBottomButton(1, 1);
    getControlBar().showCenterButton();
}

void ChanBitmapTable::showChiuButton(bool shown, bool offer) {
    GameControlButtonBar& bar = getControlBar();
    if (!shown) return bar.invisibleAllButton();
    if (offer) {
        createChiuButton(ButtonSlot::kInnerLeft);
        createKhongChiuButton(ButtonSlot::kInnerRight);
        return bar.showBottomButton(1, 1);
    }
    createTraCuaButton(ButtonSlot::kInnerLeft);
    bar.showBottomButton(1, 0);
}

void ChanBitmapTable::createPickButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Bốc bài", [this] { pickCallback(); });
}

void ChanBitmapTable::createTakeButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Ăn bài", [this] { takeCard(); });
}

void ChanBitmapTable::createForfeitButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Dưới", [this] { forfeitCallback(); });
}

void ChanBitmapTable::createDiscardButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Đánh bài", [this] { discard(); });
}

void ChanBitmapTable::createChiuButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Chíu", [] { send<ChiuCommand>(true); });
}

void ChanBitmapTable::createKhongChiuButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Không chíu", [] { send<ChiuCommand>(false); });
}

void ChanBitmapTable::createTraCuaButton(ButtonSlot slot) {
    getControlBar().setBottomButton(slot, "Trả cửa", [this] { traCua(); });
}

void ChanBitmapTable::pickCallback() {
    send<PickCardCommand>();
}

void ChanBitmapTable::forfeitCallback() {
    send<ForfeitCommand>();
}

void ChanBitmapTable::discard() {
    const auto* me = getMe();
    const auto selected = me ? me->getHandRow().findFirstSelectedCard() : nullptr;
    if (!selected) return showRefusal("Bạn chưa chọn lá bài nào");
    send<DiscardCommand>(selected->getCard());
}

void ChanBitmapTable::traCua() {
    const auto* me = getMe();
    const auto selected = me ? me->getHandRow().findFirstSelectedCard() : nullptr;
    if (!selected) return showRefusal("Bạn chưa chọn lá bài nào");
    send<TraCuaCommand>(selected->getCard());
}

void ChanBitmapTable::takeCard() {
    const auto card = getGameLogic().getTakableCard();
    if (!card) return showRefusal("Bạn chưa chọn lá bài nào");
    if (!getGameLogic().ableToTakeCard(*card))
        return showRefusal(ChanError::getErrorDescription(ChanError::kTakesNoPair));
    send<TakeCardCommand>(*card);
}

// Clocks, the stock, sounds.

void ChanBitmapTable::startTimer() {
    const int seconds = getGameLogic().settings().advanced ? t2_ : t1_;
    if (auto* player = getActivePlayer()) player->startTimer(static_cast<float>(seconds - 2));
}

void ChanBitmapTable::setNocCount(int count) {
    nocCount_ = count;
    nocLabel_->setString(std::to_string(count));
    nocBadge_->setVisible(true);
}

void ChanBitmapTable::playSoundEffectWhenDiscard(ChanCard card) {
    static constexpr const char* kNumberSounds[] = {"oihetnhiroi.mp3", "hettamroi.mp3", "hetturoi.mp3",
                                                    "hetnguroi.mp3",   "hetlucroi.mp3", "hetthatroi.mp3",
                                                    "hetbatroi.mp3",   "hetcuuroi.mp3"};
    const int r = chance::between(0, 1 << 30);
    if (r % 5 == 0 && nocCount_ <= 19) Audio::getInstance().playEffect("dinotluon.mp3");
    if (r % 5 == 1 && getGameLogic().getNumberOfReadyPlayers() == 4)
        Audio::getInstance().playEffect("baovecheocanh.mp3");
    if (r % 5 == 2 && card.number >= 2 && card.number <= 9)
        Audio::getInstance().playEffect(kNumberSounds[card.number - 2]);
}

void ChanBitmapTable::playSoundEffectWhenTakeCard() {
    const int r = chance::between(0, 1 << 30) % 4;
    if (r < 2) Audio::getInstance().playEffect(r == 0 ? "anchoso.mp3" : "anluon.mp3");
}

void ChanBitmapTable::playSoundEffectWhenDuoi() {
    static constexpr const char* kSounds[] = {"duoian.mp3", "duoidung.mp3", "duoiluon.mp3"};
    const int r = chance::between(0, 1 << 30) % 6;
    if (r < 3) Audio::getInstance().playEffect(kSounds[r]);
}

void ChanBitmapTable::playSoundEffectWhenChiu() {
    Audio::getInstance().playEffect("chiu.mp3");
}

void ChanBitmapTable::playSoundEffectWhenU() {
    Audio::getInstance().playEffect(chance::between(0, 1) == 0 ? "uluon.mp3" : "uroi.mp3");
}

}  // namespace pelvaro
