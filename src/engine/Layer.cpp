/*
 * Sets up window-sized nodes and keeps a weak list of the scenes constructed, from which `newest`
 * picks the screen that layouts are made for.
 */
#include "engine/Layer.h"

#include <vector>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Service.h"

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

namespace {

/// In the order they were made. A scene that is shown inside another, as a page in a popup, is no screen.
struct BuiltScenes {
    std::vector<Weak<Scene>> scenes;
};

}  // namespace

Scene::Scene() {
    std::vector<Weak<Scene>>& scenes = service<BuiltScenes>().scenes;
    // Destroyed scenes leave dead entries behind; clearing them with each new scene keeps the list
    // from growing.
    std::erase_if(scenes, [](const Weak<Scene>& scene) { return !scene; });
    scenes.emplace_back(this);
}

void Scene::turnToPortrait() {
    setRotation(-90);
}

Rect Scene::getFrame() const {
    const Size window = windowSize();
    // For a scene given a quarter turn, a window of 960 by 640 comes out 640 wide and 960 high.
    return getWorldToNodeTransform().apply(Rect{0, 0, window.width, window.height});
}

const Scene* Scene::newest() {
    const std::vector<Weak<Scene>>& scenes = service<BuiltScenes>().scenes;
    // Latest first, passing over scenes that are gone or have a parent.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
        if (*scene && !(*scene)->getParent()) return scene->get();
    return Director::getInstance().getRunningScene();
}

void LayerColor::draw(Canvas& canvas) const {
    canvas.fill({0, 0, getContentSize().width, getContentSize().height});
}

}  // namespace pelvaro
