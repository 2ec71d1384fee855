#pragma once

#include <array>
#include <vector>

#include "engine/Layer.h"
#include "ui/Listeners.h"

namespace pelvaro {

class BitmapToast;
class EditBox;
class GXMultiColumnTableView;
class IChooseLodeType;
class Sprite;

/// The nine kinds of lottery bet with what each pays, and the way to the statistics.
class ChooseLodeTypeLayer : public Layer {
public:
    explicit ChooseLodeTypeLayer(IChooseLodeType& listener);
    static Ref<ChooseLodeTypeLayer> create(IChooseLodeType& listener);

private:
    Ref<Node> makeCell(int type, Size cell) const;

    Weak<IChooseLodeType> listener_;
};

/// What both pickers share: the toast, the "Đặt cược" button and the stake slider.
class LodePicker : public Layer, public IScrollListener {
public:
    explicit LodePicker(int type);

protected:
    /// The refusal, or the slider from 500 to `maximum`.
    void offerStake(const std::string& refusal, int maximum);
    void placeButton(float y);
    void send(std::int32_t stake, const std::vector<std::string>& numbers) const;
    virtual void datcuocCallback() = 0;

    int type_;
    Ref<BitmapToast> toast_;
};

/// A grid of numbers to tap, "00" to "99", or "0" to "9" for the first and last digit of the special prize.
class ChooseNumberLayer : public LodePicker {
public:
    explicit ChooseNumberLayer(int type);
    static Ref<ChooseNumberLayer> create(int type) { return make<ChooseNumberLayer>(type); }

    void returnValue(int stake) override;
    int getSelectedCount() const { return selected_; }

private:
    void initIconList(float side);
    void tableCellTouched(int index);
    void datcuocCallback() override;

    int numberCount_;
    int digits_;
    int selected_ = 0;
    std::array<bool, 100> chosen_{};
    std::vector<Ref<Node>> cells_;
};

/// Three-digit numbers typed one after another, separated by commas.
class SetNumberLayer : public LodePicker {
public:
    explicit SetNumberLayer(int type);
    static Ref<SetNumberLayer> create(int type) { return make<SetNumberLayer>(type); }

    void returnValue(int stake) override;

private:
    void datcuocCallback() override;

    std::vector<std::string> numbers_;
    Ref<EditBox> box_;
};

}  // namespace pelvaro
