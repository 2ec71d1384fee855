#pragma once

#include <memory>
#include <vector>

#include "engine/Layer.h"
#include "sidegames/soccer/SoccerRecords.h"

namespace pelvaro {

class BaseScene;
class Label;
class PictureChain;
class TableView;
class Texture;
class TranDauLayer;

/// The strip of tournaments, each with its picture, over the featured matches. A touched tournament asks
/// for its matches.
class GiaiDauLayer : public Layer {
public:
    explicit GiaiDauLayer(BaseScene& screen);
    ~GiaiDauLayer() override;
    static Ref<GiaiDauLayer> create(BaseScene& screen) { return make<GiaiDauLayer>(screen); }

    void initGiaiDau(std::vector<GiaiDau> tournaments);
    void initTranDau(std::vector<MatchInfoItem> featured);
    void startTimer();
    void tableCellTouched(int index);

private:
    Ref<Node> makeCell(const GiaiDau& tournament) const;
    void updateImageToCell(int index, const Ref<Texture>& picture);

    BaseScene& screen_;
    float cell_;
    std::vector<GiaiDau> tournaments_;
    std::vector<Ref<Node>> cells_;
    Ref<TableView> strip_;
    Ref<Label> heading_;
    Ref<TranDauLayer> featured_;
    std::unique_ptr<PictureChain> pictures_;
};

}  // namespace pelvaro
