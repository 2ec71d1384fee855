#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>

#include "core/session/Player.h"
#include "core/session/SessionState.h"
#include "core/session/model/Card.h"
#include "engine/Service.h"

namespace pelvaro {

class IEventHandler;
enum class SoccerAction : std::int8_t;
namespace http {
struct Request;
struct Response;
}  // namespace http

/// The session: the player, the connection, and one operation for each common action that sends a request.
/// It belongs to the main thread. Each group of operations is defined in the file that its heading names.
class SessionManager : public SessionState, public Tracked {
public:
    static SessionManager& getInstance() { return service<SessionManager>(); }

    // SessionManager.cpp: the session's life, its connection and its switches.

    /// Forgets the player and where they were.
    void initSessionState();
    Player& getPlayer() { return player_; }
    const Player& getPlayer() const { return player_; }

    /// Replaces any connection by one to the configured server. It blocks, and is meant for the output
    /// worker.
    static bool initConnection();
    static void closeConnection();
    void registerHandler(IEventHandler* handler);
    /// Packets wait for the next screen that registers.
    void clearHandler();
    /// Drops the requests and downloads that have not been started, and the last command.
    void resetNetworkThread();

    /// While the network is locked no screen is served an event.
    void lockNetworkThread() { networkLocked_ = true; }
    void unlockNetworkThread() { networkLocked_ = false; }
    /// Locks the network until every copy of the result is gone, whatever `unlockNetworkThread` does. An
    /// animation that carries it cannot leave the lock behind.
    [[nodiscard]] std::shared_ptr<const void> holdNetwork() const { return networkHolds_; }
    bool isNetworkLocked() const { return networkLocked_ || networkHolds_.use_count() > 1; }

    bool hasFeature(int bit) const;
    bool isEnableBetFootball() const;
    bool isEnableBetLode() const;
    bool isDisableAppStore() const;

    const std::vector<GameId>& getScreenIcons() const { return screenIcons; }
    int getScreenIconsLength() const { return static_cast<int>(screenIcons.size()); }
    void setScreenIconsLength(std::size_t length) { screenIcons.resize(length, GameId::None); }
    /// Where the notices icon is among the screen icons.
    int getThongBaoPos() const { return thongBaoPos_; }
    void setThongBaoPos(int position) { thongBaoPos_ = position; }
    bool isAutoLogin() const { return autoLogin_; }
    void setAutoLogin(bool on) { autoLogin_ = on; }
    bool isSuggestInstallAppShowed() const { return suggestInstallAppShowed_; }
    void setSuggestInstallAppShowed(bool shown) { suggestInstallAppShowed_ = shown; }
    bool isFacebookLogedIn() const { return facebookLogedIn_; }
    void setFacebookLogedIn(bool loggedIn) { facebookLogedIn_ = loggedIn; }

    // SessionAccounts.cpp: `savedAccounts` and its stored copies.

    void loadAccountList();
    void saveAccountList() const;
    /// A known name moves to the front with this password; a new one goes to the end.
    void addAccountToList(std::string name, std::string password);
    /// Gives the front account whichever of the two is not empty.
    void updateAccountInList(std::string name, std::string password);

    // SessionLeaderBoards.cpp: the boards on show. An item that does not exist reads as the first board.

    /// Keeps the boards of these games and those of no game.
    void setLeaderBoardItems(std::span<const GameId> games);
    int getLeaderBoardItemCount() const { return static_cast<int>(leaderBoardItems_.size()); }
    /// The item's index in `kLeaderBoards`.
    int getLeaderBoardItemRealIndex(int item) const;
    GameId getLeaderBoardItemAtIndex(int item) const;
    std::string getLeaderBoardItemIconAtIndex(int item) const;
    std::string getLeaderBoardItemLabelAtIndex(int item) const;

    // SessionPromotions.cpp: other apps, social invitations and push registration.

    void setAppInvitePromotion(const std::string& appId, const std::string& title,
                               const std::string& content);
    std::optional<std::string> getAppInvitePromotionTitle(const std::string& appId) const;
    std::optional<std::string> getAppInvitePromotionContent(const std::string& appId) const;
    /// False while an invitation to this friend is recent.
    bool isFBInvitableFriend(const std::string& friendId) const;
    void saveFBInvitedFriend(const std::string& friendId);
    void resetFBInvitedFriend(const std::string& friendId);
    void postDeviceTokenToServer();

    // SessionDownloads.cpp: web answers that outlive the screen that asked.

    using DownloadCallback = void (SessionManager::*)(const http::Response&);
    /// `download({.url = url}, &SessionManager::onLoadAppInvites)`.
    void download(const http::Request& request, DownloadCallback callback);
    /// `news` is empty when the page did not come.
    void onLoadHotNewsHTML(std::vector<std::string> news);
    void onLoadAppInvites(const http::Response& response);
    void onLoadAppImages(const std::string& appId, const http::Response& response);
    void callBackMethodImageLoad(const http::Response& response);
    void callBackMethodGiaidauImageLoad(const http::Response& response);
    void callBackDeepLinkRequest(const http::Response& response);
    /// Gives `use` the page that describes the notices: at once when it is kept, otherwise once it has come,
    /// fetched once for all who wait. It is empty when it could not be had, and then fetched again the next
    /// time. Nothing waits on the main thread.
    void withEventPage(const Tracked& owner, std::function<void(const std::string& page)> use);

    // SessionReceipts.cpp: a store receipt stays stored until the server has answered for it.

    struct Receipt {
        std::string signature;
        std::string purchaseData;
    };
    /// How to show the busy indicator over a node; the application supplies it.
    void setBusyPresenter(std::function<void(Node& parent)> show) { showBusy_ = std::move(show); }
    void verifyTransactionReceipe(const std::string& signature, const std::string& purchaseData,
                                  const std::string& appId);
    void verifyTransactionReceipe(const std::string& receipt);
    std::optional<Receipt> getPendingReceipt() const;
    void clearPendingReceipt();

    // SessionRequests.cpp: each queues one request.

    /// This and `registerPlayer` also make the name and the password the player's.
    void login(const std::string& name, const std::string& password, const std::string& clientInfo);
    void registerPlayer(const std::string& name, const std::string& password, const std::string& clientInfo,
                        int providerId, const std::string& macAddress, const std::string& subProvider);
    void requestForgotPassword(const std::string& name, const std::string& clientId);
    void makeNewConnection();
    /// False, with nothing sent, when the player is at no table.
    bool reconnectSession();
    void loadAccountConfig();
    void linkAccount(const std::string& name, const std::string& password);
    void renameAccount(const std::string& name);
    void changePassword(const std::string& oldPassword, const std::string& newPassword);

    void getMainProfile();
    void joinGame(GameId game);
    void leaveGame();
    /// In the session's game and room type; `kNone` lets the server choose.
    void joinRoomNew(std::int8_t room);
    void getRoomsList(RoomTypes type);
    void getTables();
    void leaveRoom();
    void joinTable(std::int8_t table, const std::string& password = {});
    void leaveTable(bool flag);
    void getGameTableInfor();
    void continueGame();
    void setupTable(int stake, std::int8_t option, const std::string& password);

    void discard(std::span<const Card> cards);
    void discard(Card card);
    void baoU(std::span<const Card> cards);
    void showPhom(std::span<const Card> cards);
    void sendCard(Card card, std::int8_t seat, std::int8_t group);
    void xuongCuoc(std::span<const std::int8_t> combinations);
    void xetBai(std::int8_t seat);

    void getChampionList();
    void getTopPlayer(std::int8_t board, std::int8_t kind);
    void getTopRichestPlayer();
    void getPlayerItems(const std::string& playerName, std::int8_t kind);
    void selectAvatar(std::int8_t itemIndex);
    void getBetFootball(SoccerAction action);
    void getBetFootball(SoccerAction action, int id);
    void sendGetAppPromotionRequest(const std::string& appId);
    void sendGetInvitedFacebookFriends(const std::string& socialId,
                                       const std::vector<std::string>& friendKeys = {});

private:
    void offerApp(const std::vector<std::string>& fields);

    Player player_;
    bool networkLocked_ = false;
    std::shared_ptr<const void> networkHolds_ = std::make_shared<char>();
    int thongBaoPos_ = kNone;
    bool autoLogin_ = true;
    bool suggestInstallAppShowed_ = false;
    bool facebookLogedIn_ = false;
    std::vector<int> leaderBoardItems_;
    std::map<std::string, std::string> promotionTitles_;
    std::map<std::string, std::string> promotionContents_;
    std::function<void(Node&)> showBusy_;
};

}  // namespace pelvaro
