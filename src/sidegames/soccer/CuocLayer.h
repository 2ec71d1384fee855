#pragma once

#include <vector>

#include "engine/Layer.h"

namespace pelvaro {

class Label;
class TableView;

/// Hears a coupon row that is taken away.
class IRemoveKeoView : public virtual Tracked {
public:
    virtual void removeKeo(int /*matchId*/, int /*keoId*/) {}
};

/// One chosen odd: the match, the bet type with its group, and the ratio; with a close button when it can be
/// taken off the coupon.
class KeoDetailCell : public Node {
public:
    KeoDetailCell(const std::string& title, int matchId, int keoId, float ratio, float width, float height,
                  bool removable);

    void setListener(Weak<IRemoveKeoView> listener) { listener_ = std::move(listener); }
    int getMatchId() const { return matchId_; }
    int getKeoId() const { return keoId_; }
    float getRatio() const { return ratio_; }

private:
    void removeCallback();

    int matchId_;
    int keoId_;
    float ratio_;
    Weak<IRemoveKeoView> listener_;
};

/// The coupon: at most one odd of each match, in the order they were chosen. One row is a single bet, more
/// an accumulator.
class CuocLayer : public Layer, public IRemoveKeoView {
public:
    /// A bet carries its row count in one signed byte.
    static constexpr int kMaxRows = 127;

    explicit CuocLayer(Weak<IRemoveKeoView> listener);
    static Ref<CuocLayer> create(Weak<IRemoveKeoView> listener) {
        return make<CuocLayer>(std::move(listener));
    }

    /// False, adding nothing, when the coupon is full.
    bool addKeo(const std::string& title, int matchId, int keoId, float ratio);
    /// Takes the row off and tells the listener.
    void removeKeo(int matchId, int keoId) override;
    /// Takes the row off, telling nobody.
    void onlyRemoveKeo(int matchId, int keoId);
    /// Tells the listener of every row, the last first.
    void removeAllKeo();
    /// The bet type of the match's row; -1 without one.
    int findKeoId(int matchId) const;
    int getNumberOfKeo() const { return static_cast<int>(rows_.size()); }
    float getTylechung() const;
    void betCuoc(std::int32_t stake) const;

private:
    void reload();

    Weak<IRemoveKeoView> listener_;
    Size row_;
    Ref<Label> heading_;
    std::vector<Ref<KeoDetailCell>> rows_;
    Ref<TableView> list_;
};

}  // namespace pelvaro
