// Building the screen, seating the players, the frame of a hand, and leaving.
#include "table/GameBitmapTable.h"

#include "core/net/ReconnectHandler.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "core/session/SwitchScene.h"
#include "core/session/model/Format.h"
#include "table/chat/ChatLayer.h"
#include "table/chat/ChatShowDialog.h"
#include "table/widgets/AutoContinue.h"
#include "table/widgets/GoldBox.h"
#include "table/widgets/StopWatch.h"
#include "ui/Ui.h"
#include "ui/dialogs/BitmapScrollBar.h"

namespace pelvaro {
namespace {

// At most one child carries this tag: showDialog removes the old holder before adding the next.
// Confirmations and the bet slider are added without it, so they can stand beside such a dialog.
constexpr int kDialogTag = 11;
/// The picture of the table's name on the felt: its middle and its height, in the window's shares.
constexpr float kGameIconX = 0.59f;
constexpr float kGameIconY = 0.47f;
constexpr float kGameIconHeight = 0.058f;
constexpr Color kStakeColor{255, 233, 160};

SessionManager& session() {
    return SessionManager::getInstance();
}

// The result is both the smallest stake option and the gap between options. In a Vip room
// initBetOptions turns 15'000 into 15'000, 30'000, 45'000 and so on; any room not named here
// counts in steps of 200.
int betStepOf(RoomTypes room) {
    switch (room) {
        case RoomTypes::Rich: return 10'000;
        case RoomTypes::Vip: return 15'000;
        default: return 200;
    }
}

}  // namespace

// The order matters. The logic comes first because status and seat lookups go straight through
// logic_, and topMenu_ must exist before the invite buttons that are placed in it. Several steps
// are virtual, which is why this runs after construction, through createTable.
void GameBitmapTable::init() {
    logic_ = createLogic();
    logic_->initGameLogic();
    tableSetting_ = getNumberOfSeats(session().gameId);

    topMenu_ = add(Menu::create());
    // Made before initBackground, because initGameIcon hands the picture of the table's name to
    // autoContinue_.
    autoContinue_ = add(make<AutoContinue>([this] { continueCallback(); }));
    autoContinue_->setBannerShown([this] { return startsNextHandByItself(); });
    initBackground();
    initTableButton();
    initTableBetMoneyText();
    initInviteSprites();
    initChatLayer();

    controlBar_ = add(make<GameControlButtonBar>());
    // Only created here, not put on the screen. showBetDialog adds this same slider each time an
    // amount is asked for.
    betSlider_ = BitmapScrollBar::create();
    betSlider_->setView(this);
    // Above my raised cards, whose ranks a refusal must leave in sight.
    toast_ = add(BitmapToast::create()).at(ui::point(0.5f, 0.42f));
    stopWatch_ = add(make<StopWatch>()).at(ui::point(0.5f, 0.6f));
    pingWatch_ = add(ReconnectHandler::create());
    initBetOptions();
    // At once, so that nothing meant for the table is left in the queue of the screen before it.
    startReceivingEvents();
}

void GameBitmapTable::initBackground() {
    ui::backdrop(*this, "table.png");
    initGameIcon(session().gameId);
}

// Without a picture for the game, gameIcon_ stays null, which setGameIconCovered has to allow for.
void GameBitmapTable::initGameIcon(GameId game) {
    const std::string file = getGameNameFile(game);
    if (file.empty()) return;
    gameIcon_ = ui::picture(*this, file)
                    .fitHeight(ui::height(kGameIconHeight))
                    .at(ui::point(kGameIconX, kGameIconY))
                    .z(-1);
    autoContinue_->hideWhileShown(gameIcon_);
}

// Works from the layout constants, not from the picture, so it holds even when no picture is
// shown: 0.47 - 0.058 / 2 = 0.441 of the window's height. The top is 0.499 in the same way.
float GameBitmapTable::getGameIconBottom() {
    return ui::height(kGameIconY - kGameIconHeight / 2);
}

float GameBitmapTable::getGameIconTop() {
    return ui::height(kGameIconY + kGameIconHeight / 2);
}

void GameBitmapTable::setGameIconCovered(bool covered) {
    if (gameIcon_) gameIcon_->setVisible(!covered);
}

void GameBitmapTable::initTableBetMoneyText() {
    stakeLabel_ =
        add(Label::create(formatMoney(0), {.size = ui::height(0.06f), .face = Face::Bold, .outlineWidth = 2}))
            .color(kStakeColor)
            .anchor(0, 0)
            .at(ui::height(0.18f), ui::height(0.9f));
}

void GameBitmapTable::initChatLayer() {
    chatBox_ = add(ChatShowDialog::create());
    chatLayer_ = ChatLayer::create(*chatBox_);
}

void GameBitmapTable::initBetOptions() {
    const int step = betStepOf(session().roomType);
    for (int i = 0; i < kBetOptionCount; ++i) betOptions_[i] = step * (i + 1);
}

void GameBitmapTable::createInviteSprite(ViewPosition position, Vec2 point) {
    inviteButtons_[position] = ui::button(*topMenu_, "invite.png", {}, [this] { inviteCallBack(); })
                                   .fitHeight(ui::height(0.12f))
                                   .at(point);
}

// In a solo room with seatCount 4 the stride is 2, which gives buttons at positions 0 and 2. The
// count must be even there to give exactly two facing seats, and at least 2, since a stride of 0
// would never end the loop.
void GameBitmapTable::createInviteSprites(int seatCount, Vec2 (*seatPoint)(ViewPosition)) {
    const int stride = session().roomType == RoomTypes::Solo ? seatCount / 2 : 1;
    for (ViewPosition position = 0; position < seatCount; position += stride)
        createInviteSprite(position, seatPoint(position));
}

void GameBitmapTable::showInviteSprite(ViewPosition position, bool shown) {
    const auto button = inviteButtons_.find(position);
    if (button != inviteButtons_.end()) button->second->setVisible(shown);
}

// The busy sign stays up until the table's state arrives in onGameInformationReturn, or until
// leaveTable takes it down.
void GameBitmapTable::onEnterTransitionDidFinish() {
    EventScene::onEnterTransitionDidFinish();
    showBusy();
    requestTableState();
}

void GameBitmapTable::onExit() {
    EventScene::onExit();
    // A reveal that is cut short here would keep every event from the next screen.
    session().unlockNetworkThread();
}

void GameBitmapTable::showToast(const std::string& text, int lines, float seconds) {
    // An ordinary toast must not count as a refusal, or cancelTimer would take it away at the next
    // move.
    refusal_.clear();
    toast_->setText(text, lines, seconds);
}

void GameBitmapTable::showRefusal(const std::string& text) {
    showToast(text);
    // Set after showToast, which clears it.
    refusal_ = text;
}

void GameBitmapTable::showDialog(Ref<Node> dialog) {
    removeChildByTag(kDialogTag);
    add(std::move(dialog)).tag(kDialogTag);
}

void GameBitmapTable::askConfirmation(const std::string& question, int tag, QuestionOf about) {
    auto dialog = add(ConfirmDialog::createWithText(question));
    dialog->setView(this, tag);
    closeWhenOver(*dialog, about);
}

// Records the state of the table as it is now; hasOutlived later compares against this record. An
// earlier entry for the same dialog is dropped first, because the bet slider is reused and a
// record from a past turn would close it at once.
void GameBitmapTable::closeWhenOver(Node& dialog, QuestionOf about) {
    std::erase_if(questions_,
                  [&dialog](const OpenQuestion& question) { return question.dialog.get() == &dialog; });
    const GameBitmapPlayer* me = getMe();
    questions_.push_back({Weak<Node>(&dialog), about, getGameStatus(), !logic_->notInGameProgress(),
                          me ? me->getRunningTimer() : 0});
}

// Example for a Turn question: opened while my clock was number 7, it is over when the clock stops
// or runs as number 8. Opened with no clock (0), the clock is ignored and only hasMadeMyMove, the
// phase or the hand can end it. A Hand question asked between hands never counts as outlived,
// since handInProgress was false.
bool GameBitmapTable::hasOutlived(const OpenQuestion& question) const {
    const bool handEnded = question.handInProgress && logic_->notInGameProgress();
    const bool phaseEnded = getGameStatus() != question.status;
    const GameBitmapPlayer* me = getMe();
    const bool turnEnded = question.myTimer != 0 && (!me || me->getRunningTimer() != question.myTimer);
    switch (question.about) {
        case QuestionOf::Turn: return turnEnded || hasMadeMyMove() || phaseEnded || handEnded;
        case QuestionOf::Phase: return phaseEnded || handEnded;
        case QuestionOf::Hand: return handEnded;
    }
    return false;
}

void GameBitmapTable::closeOutlivedQuestions() {
    std::erase_if(questions_, [this](const OpenQuestion& question) {
        Node* dialog = question.dialog.get();
        // A dialog that was answered or replaced has no parent any more, so its entry is simply
        // forgotten. A dialog must therefore be on the screen before the next update, or it loses
        // its watch.
        if (!dialog || !dialog->getParent()) return true;
        if (!hasOutlived(question)) return false;
        dialog->removeFromParent();
        return true;
    });
}

void GameBitmapTable::showBetDialog(int min, int max, int step) {
    betSlider_->setRange(min, max);
    betSlider_->setStep(step);
    addChild(betSlider_);
    // The amount is my move, which the end of my turn takes away.
    closeWhenOver(*betSlider_, QuestionOf::Turn);
}

// Loading and seating.

void GameBitmapTable::requestTableState() {
    session().getGameTableInfor();
}

void GameBitmapTable::restartPingWatch() {
    pingWatch_->scheduleSendPingMessage();
}

// Also serves a reload in mid-game, so the old table is cleared before the new one is seated. The
// flag is set last, because resetGameTable clears it.
void GameBitmapTable::onGameInformationReturn(int bet, std::span<const GamePlayer> players) {
    closeBusy();
    resetGameTable();
    setTableBetMoney(bet);
    onLoadTable(players);
    tableInfoReceived_ = true;
}

void GameBitmapTable::resetGameTable() {
    tableInfoReceived_ = false;
    cancelTimer();
    removeOtherItemsFromTable();
    logic_->initGameLogic();
    for (const auto* player : logic_->getPlayers()) removePlayerFromTable(player->getSeat());
}

void GameBitmapTable::onLoadTable(std::span<const GamePlayer> players) {
    // My own position is worked out from the whole list before anyone is seated. A player whom
    // addPlayerToTable turns down is skipped and the rest are still seated.
    logic_->updateMyPosition(players);
    for (const GamePlayer& player : players) addPlayerToTable(player);
}

GameBitmapPlayer* GameBitmapTable::addPlayerToTable(const GamePlayer& player) {
    GameBitmapPlayer* view = logic_->addPlayerToTable(player);
    // The invite button is hidden only after the logic has accepted the player, so a refused one
    // leaves the buttons as they were.
    if (!view) return nullptr;
    view->addToTable(*this);
    showInviteSprite(view->getTablePosition(), false);
    return view;
}

void GameBitmapTable::removePlayerFromTable(Seat seat) {
    // Must come before the logic forgets the player: afterwards the lookup would give
    // kObserverPosition and the seat's own button would stay hidden.
    showInviteSprite(getPlayerPositionOnScreen(seat), true);
    logic_->removePlayerFromTable(seat);
}

ViewPosition GameBitmapTable::getPlayerPositionOnScreen(Seat seat) const {
    const auto* player = getPlayer(seat);
    return player ? player->getTablePosition() : kObserverPosition;
}

bool GameBitmapTable::startsNextHandByItself() const {
    // The continue at the count's end puts a player back in the next hand, which the owner deals once
    // everybody is in. At my own table the hand waits for my "Bắt đầu", and a watcher is dealt nothing.
    const GameBitmapPlayer* me = getMe();
    return me && me->getTablePosition() >= 0 && me->getStatus() != SeatStatus::Owner;
}

SeatStatus GameBitmapTable::getMyStatus() const {
    return getMe() ? getMe()->getStatus() : SeatStatus::NotReady;
}

// A hand.

bool GameBitmapTable::isValidGameTableWhenReceiveDealCard() const {
    return getGameStatus() == GameStatus::Waiting && amIReady();
}

// Reads the status as it was before the deal, so a game must call this before it moves the status
// on. The wait for the next continue is updated even for a deal that is then ignored.
bool GameBitmapTable::onDealCard() {
    const bool valid = isValidGameTableWhenReceiveDealCard();
    // The last hand's totals stand until this deal, also for a table that only watches it.
    if (!isHandInProgress(getGameStatus()))
        for (auto* player : logic_->getPlayers()) player->forgetHandResult();
    if (valid)
        for (auto* player : logic_->getReadyPlayers()) player->beginHandResult();
    if (valid && amIReady()) {
        goldBox_->startGoldBoxCountDown();
        FacebookLog::logEvent("joingame", "gameId", IntegerToString(toInt(session().gameId)));
    }
    updateContinueWaitTime();
    return valid;
}

void GameBitmapTable::onFinishGame() {
    goldBox_->cancelGoldBoxCountDown();
}

// The seats' pictures and the buttons are refreshed only after the logic has been reset, so that
// they show the new state.
void GameBitmapTable::onContinueGame() {
    removeOtherItemsFromTable();
    logic_->allPlayersPrepareANewGame();
    logic_->initGameLogic();
    logic_->updatePlayersStatusSprite();
    changeButtonState();
    cancelAutoContinueTask();
}

void GameBitmapTable::startTimer() {
    if (auto* player = getActivePlayer()) player->startTimer(kTurnSeconds);
}

// Stops the clocks of all seats, not just the active one. The refusal toast goes only if its text
// is still the one on show, since getToast lets other code put up a text that refusal_ knows
// nothing of.
void GameBitmapTable::cancelTimer() {
    for (auto* player : logic_->getPlayers()) player->cancelTimer();
    // A move has been made.
    if (!refusal_.empty() && toast_->getText() == refusal_) toast_->unshow();
    refusal_.clear();
}

void GameBitmapTable::cancelAllPlayerFrame() {
    for (auto* player : logic_->getPlayers()) player->unsetFrameText();
}

// Money.

void GameBitmapTable::showAlertMoneyBaseOnCurrentChangeCash(std::string_view lossLabel,
                                                            std::string_view winLabel) {
    for (auto* player : logic_->getReadyPlayers()) player->showCurrentChangeCash(lossLabel, winLabel);
}

void GameBitmapTable::updateMoneyUI() {
    if (auto* me = getMe()) me->setCash(session().getPlayer().money);
}

void GameBitmapTable::processKetquaLodeReturn(int amount) {
    session().pendingLotteryAmount = amount;
}

void GameBitmapTable::processSoccerReturn(int amount) {
    session().pendingSoccerAmount = amount;
}

// Leaving.

void GameBitmapTable::backCallback() {
    // Until the table has loaded, its status says nothing useful, so the player may leave at once
    // and is reported as not in a hand.
    if (!tableInfoReceived_) return sendLeaveTableToServer(false);
    if (getGameStatus() == GameStatus::Unknown) return;
    if (needConfirmWhenLeaveGame())
        return askConfirmation(getExitDuringGameTitle(), kLeaveConfirmTag, QuestionOf::Hand);
    // Reached by watchers too: they are not asked, yet a hand in progress is still reported.
    sendLeaveTableToServer(!logic_->notInGameProgress());
}

void GameBitmapTable::update(float seconds) {
    EventScene::update(seconds);
    // Polling here spares the event handlers from closing questions themselves.
    closeOutlivedQuestions();
}

void GameBitmapTable::okCallback(int tag) {
    // The hand's state is read again at the answer, not kept from when the question was asked.
    if (tag == kLeaveConfirmTag) sendLeaveTableToServer(!logic_->notInGameProgress());
}

bool GameBitmapTable::needConfirmWhenLeaveGame() const {
    return !logic_->notInGameProgress() && amIReady();
}

std::string GameBitmapTable::getExitDuringGameTitle() const {
    return "Bạn sẽ bị mất toàn bộ số tiền đã\ncược. Bạn có chắc chắn muốn thoát?";
}

// backCallback asks with getExitDuringGameTitle, so a game that fines must override that to return
// this text.
std::string GameBitmapTable::getPunishExitTitle() const {
    return "Bạn sẽ bị phạt " + formatMoney(getPunishExitDuringGameMoney()) +
           ".\n Bạn có chắc chắn muốn thoát?";
}

// Only sends the request; the screen changes in leaveTable.
void GameBitmapTable::sendLeaveTableToServer(bool inGame) {
    showBusy();
    session().leaveTable(inGame);
}

void GameBitmapTable::leaveTable(LeaveReason reason) {
    closeBusy();
    // A random room is forgotten along with the table, while any other room id is kept. Events are
    // stopped before the switch, so that this table takes none meant for the next screen.
    if (getRoomTypeById(session().roomId) == RoomTypes::Random) session().roomId = SessionManager::kNone;
    session().tableId = SessionManager::kNone;
    stopReceivingEvents();
    SwitchScene::switchBackToGameScreen(static_cast<int>(reason));
}

void GameBitmapTable::abandonTable() {
    SwitchScene::switchBackToLoginScreen(SwitchScene::kPlainLogin);
}

}  // namespace pelvaro
