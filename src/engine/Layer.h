#pragma once

#include "engine/Node.h"

namespace pelvaro {

/// A node as large as the window, positioned by its corner, that turns and scales about its centre.
class Layer : public Node {
public:
    Layer();
    static Ref<Layer> create() { return make<Layer>(); }
};

/// A layer filled with its colour; the colour's alpha becomes its opacity.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color color, Size size = windowSize());
    static Ref<LayerColor> create(Color color, Size size = windowSize()) {
        return make<LayerColor>(color, size);
    }

protected:
    void draw(Canvas& canvas) const override;
};

/// The root of what is on stage: a screen.
class Scene : public Layer {
public:
    virtual std::string screenName() const { return {}; }
};

}  // namespace pelvaro
