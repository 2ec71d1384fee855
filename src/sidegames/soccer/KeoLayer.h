#pragma once

#include <array>
#include <vector>

#include "engine/Layer.h"
#include "sidegames/rules/SoccerRules.h"
#include "sidegames/soccer/SoccerRecords.h"

namespace pelvaro {

class GXMultiColumnTableView;
class Sprite;

/// Hears the odd that the player picks in the grid, or withdraws.
class ISelectKeoView : public virtual Tracked {
public:
    virtual void selectKeo(int /*keoId*/, float /*ratio*/, bool /*selected*/) {}
};

/// The face of one odd: the bet type's name and its ratio in a frame, with a mark when it is chosen.
class KeoLayoutNode : public Node {
public:
    KeoLayoutNode(const std::string& name, const std::string& ratio, float width, float height);
    static Ref<KeoLayoutNode> create(const std::string& name, const std::string& ratio, float width,
                                     float height) {
        return make<KeoLayoutNode>(name, ratio, width, height);
    }

    void select(bool selected);
    bool isSelected() const;

private:
    Ref<Sprite> mark_;
};

/// The odds of one match in three columns, by group, with at most one of them chosen.
class KeoLayer : public Layer {
public:
    explicit KeoLayer(ISelectKeoView& listener);
    static Ref<KeoLayer> create(ISelectKeoView& listener) { return make<KeoLayer>(listener); }

    void initKeo(const std::vector<KeoItem>& odds);
    /// Marks the cell of that bet type without telling the listener.
    void setSelectedKeoId(int keoId);
    /// Clears the mark without telling the listener.
    void removeSelectedKeo();
    void tableCellTouched(int index);

    /// The chosen bet type; negative for none.
    int getSelectedKeoId() const;
    int getCellCount() const { return static_cast<int>(cells_.size()); }

private:
    KeoLayoutNode* faceAt(int index) const;

    Weak<ISelectKeoView> listener_;
    int selected_ = -1;
    Size cell_;
    std::vector<Ref<Node>> cells_;
    std::array<float, soccer::kBetTypes> ratios_{};
    Ref<GXMultiColumnTableView> grid_;
};

}  // namespace pelvaro
