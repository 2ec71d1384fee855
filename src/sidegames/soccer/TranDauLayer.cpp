/*
 * Lists matches with their teams, pictures, ratios and countdowns, and asks for the odds of the
 * touched one. initTranDau() builds the rows and starts the picture chain; startTimer() is a
 * separate call that keeps the countdowns running. Parts of a row that change or are read back
 * later are found by tag, and the row's own tag is the match id. The clock is the session's
 * soccerServerTime, which this layer moves forward, so it must hold the server's time before
 * initTranDau().
 */
#include "sidegames/soccer/TranDauLayer.h"

#include <algorithm>

#include "core/net/wire/Request.h"
#include "core/session/Dates.h"
#include "core/session/ServerSettings.h"
#include "core/session/SessionManager.h"
#include "core/session/model/Format.h"
#include "core/session/model/Text.h"
#include "engine/Texture.h"
#include "sidegames/soccer/PictureChain.h"
#include "ui/Layout.h"
#include "ui/screen/BaseScene.h"
#include "ui/widgets/GXMultiColumnTableView.h"

namespace pelvaro {
namespace {

constexpr int kTitleTag = 11;
constexpr int kCountdownTag = 12;
constexpr int kHomePictureTag = 66;
constexpr int kAwayPictureTag = 67;
constexpr int kTitleLength = 10;

}  // namespace

// On a 1280 by 720 screen a row is 144 high, the smaller of 144 and 153.6. Not embedded, it is
// 844.8 wide and leaves the rest to the coupon.
TranDauLayer::TranDauLayer(BaseScene& screen, bool embedded)
    : screen_(screen),
      embedded_(embedded),
      row_{embedded ? ui::width() : ui::width(0.66f), std::min(ui::height(0.2f), ui::width(0.12f))} {}

// Defaulted here, where PictureChain is a complete type, as deleting the one in pictures_
// requires.
TranDauLayer::~TranDauLayer() = default;

Ref<Node> TranDauLayer::makeRow(const MatchInfoItem& match) const {
    const float w = row_.width;
    const float h = row_.height;
    const float font = 0.22f * h;
    auto row = make<Node>();
    row->setContentSize(row_);
    row->setTag(match.id);

    // Never seen: it stores the shortened title that tableCellTouched() copies into the session.
    ui::label(*row, shorten(match.nameTeam1, kTitleLength) + " - " + shorten(match.nameTeam2, kTitleLength),
              0.32f * h)
        .anchor(0, 0.5f)
        .at(0.02f * w, 0.7f * h)
        .tag(kTitleTag)
        .hidden();
    ui::paragraph(*row, match.nameTeam1, font, 0.26f * w, Align::Left).anchor(0, 1).at(0.01f * w, 0.96f * h);
    ui::paragraph(*row, match.nameTeam2, font, 0.26f * w, Align::Right).anchor(1, 1).at(0.99f * w, 0.96f * h);
    ui::label(*row, formatDate(static_cast<std::int64_t>(match.startTime), "%d-%m %H:%M"), font)
        .at(w / 2, 0.82f * h);
    ui::label(*row, {}, font).at(w / 2, h / 2).tag(kCountdownTag);

    const float line = 0.18f * h;
    auto home = ui::label(*row, "Chủ  ", font).anchor(0, 0.5f).at(0.01f * w, line);
    ui::label(*row, match.ratio1Win, font)
        .color(colors::kYellow)
        .anchor(0, 0.5f)
        .at(home->getBoundingBox().maxX(), line);
    ui::label(*row, "Hòa  ", font).anchor(1, 0.5f).at(w / 2, line);
    ui::label(*row, match.ratioDraw, font).color(colors::kYellow).anchor(0, 0.5f).at(w / 2, line);
    auto away =
        ui::label(*row, match.ratio2Win, font).color(colors::kYellow).anchor(1, 0.5f).at(0.99f * w, line);
    ui::label(*row, "Khách  ", font).anchor(1, 0.5f).at(away->getBoundingBox().x, line);

    ui::bar(*row, {0.96f * w, 1}).anchor(0, 0).at(0.02f * w, 0);
    return row;
}

void TranDauLayer::initTranDau(std::vector<MatchInfoItem> matches) {
    matches_ = std::move(matches);
    cells_.clear();
    std::vector<std::string> urls;
    const std::string& base = ServerSettings::current()->linkBongdaLogo;
    for (const MatchInfoItem& match : matches_) {
        cells_.push_back(makeRow(match));
        // Home comes before away, so match n has the addresses 2n and 2n + 1, which
        // updateImageToCell() relies on. The row must be in cells_ by now, or its picture would be
        // dropped.
        for (const std::int32_t team : {match.homeTeamId, match.awayTeamId}) {
            urls.push_back(soccerwire::teamPictureUrl(base, team));
            updateImageToCell(static_cast<int>(urls.size()) - 1, PictureChain::storedOrDefault(urls.back()));
        }
    }

    removeAllChildren();
    // The full list leaves room for the header, an eighth of the height: 630 of 720.
    const float height = embedded_ ? ui::height(0.4f) : ui::height() - ui::height() / 8;
    list_ = add(GXMultiColumnTableView::create({row_.width, height})).at(0, 0);
    list_->setCellTouchedCallback([this](int index) { tableCellTouched(index); });
    list_->setCells(cells_, row_);
    // Fills the countdown labels, which start blank, and moves the clock on, ready for the first
    // tick a second later.
    updateRemainTime();

    pictures_ = std::make_unique<PictureChain>(
        *this, PictureChain::Kind::Team, std::move(urls),
        [this](int index, const Ref<Texture>& picture) { updateImageToCell(index, picture); });
    pictures_->start();
}

void TranDauLayer::updateImageToCell(int index, const Ref<Texture>& picture) {
    // Index 5 is the away team of row 2.
    const int row = index / 2;
    if (row < 0 || row >= std::ssize(cells_) || !picture) return;
    Node& cell = *cells_[row];
    const bool home = index % 2 == 0;
    const int tag = home ? kHomePictureTag : kAwayPictureTag;
    cell.removeChildByTag(tag);
    const float h = row_.height;
    cell.add(Sprite::createWithTexture(picture))
        .fitHeight(0.6f * h)
        .at(row_.width / 2 + (home ? -h : h), h / 2)
        .tag(tag);
}

void TranDauLayer::startTimer() {
    // The interval must stay one second, because each run adds 1 to the clock.
    schedule("updateRemainTime", 1.0f, [this] { updateRemainTime(); });
}

void TranDauLayer::updateRemainTime() {
    std::int64_t& now = SessionManager::getInstance().soccerServerTime;
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        // Signed, so that a match already begun gives a negative rest: start 1000 and clock 1005
        // give -5, shown as 0.
        const auto left = static_cast<std::int64_t>(matches_[row].startTime) - now;
        if (auto* label = cells_[row]->getChildByTag<Label>(kCountdownTag))
            label->setString(getRemainingDateStringForSoccer(std::max<std::int64_t>(left, 0)));
    }
    ++now;
}

void TranDauLayer::tableCellTouched(int index) {
    if (index < 0 || index >= std::ssize(cells_)) return;
    SessionManager& session = SessionManager::getInstance();
    const Node& row = *cells_[index];
    // SoccerScreen::getAllKeos() reads the id and title when the odds arrive, so both are stored
    // before the request.
    session.soccerMatchId = row.getTag();
    if (const auto* title = row.getChildByTag<Label>(kTitleTag))
        session.soccerMatchTitle = title->getString();
    screen_.showBusy();
    session.getBetFootball(SoccerAction::Odds, session.soccerMatchId);
}

}  // namespace pelvaro
