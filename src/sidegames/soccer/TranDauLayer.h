#pragma once

#include <memory>
#include <vector>

#include "engine/Layer.h"
#include "sidegames/soccer/SoccerRecords.h"

namespace pelvaro {

class BaseScene;
class PictureChain;
class Texture;
class TableView;

/// A list of matches: the teams with their pictures, the kick-off with a countdown, and the three ratios of
/// the result. A touched match asks for its odds. Embedded, it is the featured list under the tournaments.
class TranDauLayer : public Layer {
public:
    TranDauLayer(BaseScene& screen, bool embedded);
    ~TranDauLayer() override;
    static Ref<TranDauLayer> create(BaseScene& screen, bool embedded) {
        return make<TranDauLayer>(screen, embedded);
    }

    void initTranDau(std::vector<MatchInfoItem> matches);
    /// Counts down every second, moving the server's clock on.
    void startTimer();
    void tableCellTouched(int index);

private:
    Ref<Node> makeRow(const MatchInfoItem& match) const;
    void updateRemainTime();
    void updateImageToCell(int index, const Ref<Texture>& picture);

    BaseScene& screen_;
    bool embedded_;
    Size row_;
    std::vector<MatchInfoItem> matches_;
    std::vector<Ref<Node>> cells_;
    Ref<TableView> list_;
    std::unique_ptr<PictureChain> pictures_;
};

}  // namespace pelvaro
