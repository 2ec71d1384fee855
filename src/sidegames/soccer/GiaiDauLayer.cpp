#include "sidegames/soccer/GiaiDauLayer.h"

#include "core/net/wire/Request.h"
#include "core/platform/FacebookLog.h"
#include "core/session/SessionManager.h"
#include "engine/TableView.h"
#include "engine/Texture.h"
#include "sidegames/soccer/PictureChain.h"
#include "sidegames/soccer/TranDauLayer.h"
#include "ui/Layout.h"
#include "ui/screen/BaseScene.h"

namespace pelvaro {
namespace {

constexpr int kNameTag = 11;
constexpr int kPictureTag = 12;

}  // namespace

GiaiDauLayer::GiaiDauLayer(BaseScene& screen) : screen_(screen), cell_(ui::height(0.36f)) {}

GiaiDauLayer::~GiaiDauLayer() = default;

Ref<Node> GiaiDauLayer::makeCell(const GiaiDau& tournament) const {
    auto cell = make<Node>();
    cell->setContentSize({cell_, cell_});
    cell->setTag(tournament.id);
    ui::paragraph(*cell, tournament.name, ui::height(0.04f), 0.9f * cell_)
        .at(cell_ / 2, 0.16f * cell_)
        .tag(kNameTag);
    return cell;
}

void GiaiDauLayer::initGiaiDau(std::vector<GiaiDau> tournaments) {
    tournaments_ = std::move(tournaments);
    cells_.clear();
    std::vector<std::string> urls;
    for (const GiaiDau& tournament : tournaments_) {
        cells_.push_back(makeCell(tournament));
        urls.push_back(tournament.pictureUrl);
        updateImageToCell(static_cast<int>(cells_.size()) - 1, PictureChain::storedOrDefault(urls.back()));
    }

    if (strip_) strip_->removeFromParent();
    const float top = ui::height() - ui::height() / 8;
    strip_ = add(TableView::create({ui::width(), 1.04f * cell_}, Direction::Horizontal))
                 .at(0, top - 1.04f * cell_);
    strip_->setCellTouchedCallback([this](int index) { tableCellTouched(index); });
    strip_->setCells(cells_, {cell_, cell_});

    pictures_ = std::make_unique<PictureChain>(
        *this, PictureChain::Kind::Tournament, std::move(urls),
        [this](int index, const Ref<Texture>& picture) { updateImageToCell(index, picture); });
    pictures_->start();
}

void GiaiDauLayer::updateImageToCell(int index, const Ref<Texture>& picture) {
    if (index < 0 || index >= std::ssize(cells_) || !picture) return;
    Node& cell = *cells_[index];
    cell.removeChildByTag(kPictureTag);
    cell.add(Sprite::createWithTexture(picture))
        .fitHeight(0.75f * cell_)
        .at(cell_ / 2, 0.64f * cell_)
        .tag(kPictureTag);
}

void GiaiDauLayer::initTranDau(std::vector<MatchInfoItem> featured) {
    if (!heading_) {
        ui::bar(*this, {ui::width(), 2}).at(ui::width(0.5f), ui::height(0.485f));
        heading_ = ui::label(*this, {}, ui::height(0.05f)).at(ui::point(0.5f, 0.45f));
    }
    heading_->setString("Trận cầu đinh (" + std::to_string(featured.size()) + " trận)");
    if (featured_) featured_->removeFromParent();
    featured_ = add(TranDauLayer::create(screen_, true)).at(0, 0);
    featured_->initTranDau(std::move(featured));
}

void GiaiDauLayer::startTimer() {
    if (featured_) featured_->startTimer();
}

void GiaiDauLayer::tableCellTouched(int index) {
    if (index < 0 || index >= std::ssize(cells_)) return;
    FacebookLog::logEvent("switchscreen", "screenName", "giaidau");
    SessionManager& session = SessionManager::getInstance();
    const Node& cell = *cells_[index];
    session.soccerTournamentId = cell.getTag();
    if (const auto* name = cell.getChildByTag<Label>(kNameTag))
        session.soccerTournamentName = name->getString();
    screen_.showBusy();
    session.getBetFootball(SoccerAction::Matches, session.soccerTournamentId);
}

}  // namespace pelvaro
