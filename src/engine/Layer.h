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

/// The root of what is on stage: a screen. The screen alone decides which way its frame stands: the window
/// shows it upright, and whatever opens over it is its child, upright in the same frame.
class Scene : public Layer {
public:
    Scene();

    virtual std::string screenName() const { return {}; }
    /// For a screen laid out for a phone held upright: it is turned a quarter turn, and the window with it,
    /// for as long as it is shown.
    void turnToPortrait();
    /// What the window shows of the screen, in the screen's coordinates.
    Rect getFrame() const;
    /// The screen that is being built, or else the one on stage. Layouts are made for its frame.
    static const Scene* newest();
};

}  // namespace pelvaro
