/*
 * Downloads a list of pictures one at a time and saves them as files that later lists find.
 * start() sends the first request, receive() takes the decoded picture from the session into
 * image_ and state_, and the poll in updateFromNetwork() saves it, shows it and sends the next. An
 * address whose file exists is skipped without a call to show_, so the owner draws stored pictures
 * itself through storedOrDefault().
 */
#include "sidegames/soccer/PictureChain.h"

#include <system_error>

#include "core/session/SessionManager.h"
#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Node.h"
#include "engine/Texture.h"
#include "sidegames/rules/SoccerRules.h"

namespace pelvaro {
namespace {

constexpr float kPollSeconds = 0.2f;
// Its own quiet picture, not the lobby's soccer icon, which shrunk to a crest reads as a club of that name.
constexpr char kDefaultPicture[] = "soccer_logo_waiting.png";

using State = SessionState::PictureState;

}  // namespace

PictureChain::PictureChain(Node& owner, Kind kind, std::vector<std::string> urls, Show show)
    : owner_(owner), kind_(kind), urls_(std::move(urls)), show_(std::move(show)) {}

std::filesystem::path PictureChain::getImageFilePath(const std::string& url) {
    return files::writablePath() / soccer::pictureFileName(url);
}

Ref<Texture> PictureChain::storedOrDefault(const std::string& url) {
    const std::string path = getImageFilePath(url);
    if (auto bytes = files::readRaw(path))
        if (auto picture = Texture::fromMemory(std::move(*bytes), path)) return picture;
    return TextureCache::getInstance().addImage(kDefaultPicture);
}

void PictureChain::start() {
    index_ = 0;
    loadImage();
    // The name ends in 1 for teams and 0 for tournaments, so chains of both kinds on one owner
    // have separate polls.
    const std::string poll = "updateFromNetwork" + std::to_string(kind_ == Kind::Team);
    owner_.schedule(poll, kPollSeconds, guarded([this] { updateFromNetwork(); }));
}

void PictureChain::loadImage() {
    std::error_code ignored;
    // An error from exists() counts as no file, so the picture is requested.
    while (index_ < std::ssize(urls_) && std::filesystem::exists(getImageFilePath(urls_[index_]), ignored))
        ++index_;
    if (index_ >= std::ssize(urls_)) return;
    state_ = State::Loading;
    waiting_ = true;
    http::send({.url = urls_[index_]}, *this, [this](const http::Response& response) { receive(response); });
}

void PictureChain::receive(const http::Response& response) {
    // The session decodes the answer; the chain takes it at once, so that no other list can.
    SessionManager& session = SessionManager::getInstance();
    const bool team = kind_ == Kind::Team;
    team ? session.callBackMethodImageLoad(response) : session.callBackMethodGiaidauImageLoad(response);
    Ref<Texture>& handed = team ? session.soccerTeamImage : session.soccerTournamentImage;
    State& handedState = team ? session.soccerTeamImageState : session.soccerTournamentImageState;
    state_ = std::exchange(handedState, State::Loading);
    image_ = std::exchange(handed, nullptr);
    // Ready promises a picture to updateFromNetwork(), which uses image_ unchecked.
    if (state_ == State::Ready && !image_) state_ = State::Failed;
}

void PictureChain::updateFromNetwork() {
    if (!waiting_ || state_ == State::Loading) return;
    if (state_ == State::Ready) {
        image_->saveToFile(getImageFilePath(urls_[index_]));
        if (show_) show_(index_, image_);
    }
    waiting_ = false;
    image_.reset();
    state_ = State::Loading;
    // Moves on after a failure too; otherwise loadImage() would find no file and ask for the same
    // address again and again.
    ++index_;
    loadImage();
}

}  // namespace pelvaro
