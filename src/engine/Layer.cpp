#include "engine/Layer.h"

#include "engine/Canvas.h"

namespace pelvaro {

Layer::Layer() {
    setContentSize(windowSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

LayerColor::LayerColor(Color color, Size size) {
    setContentSize(size);
    setColor(color);
    setOpacity(color.a);
}

void LayerColor::draw(Canvas& canvas) const {
    canvas.fill({0, 0, getContentSize().width, getContentSize().height});
}

}  // namespace pelvaro
