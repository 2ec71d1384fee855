#include "ui/screen/HeaderBar.h"

#include "ui/Layout.h"

namespace pelvaro {
namespace {

void placeAlongTop(Node& bar) {
    bar.setContentSize({ui::width(), HeaderBar::height()});
    bar.setPositionY(ui::height() - HeaderBar::height());
}

Placed<MenuItemImage> addCell(Node& bar, const std::string& normal, const std::string& pressed, float width,
                              int index, Callback onPress) {
    return ui::button(bar, normal, pressed, std::move(onPress))
        .stretch(width, HeaderBar::height())
        .at((index + 0.5f) * width, HeaderBar::height() / 2);
}

void addBackCell(Node& bar, const std::string& normal, const std::string& pressed, float width,
                 Callback onBack) {
    const Vec2 middle = addCell(bar, normal, pressed, width, 0, std::move(onBack))->getPosition();
    ui::picture(bar, "btn_back.png").fitHeight(HeaderBar::height() / 2).at(middle);
}

}  // namespace

HeaderBar::HeaderBar(const std::string& title, Callback onBack) {
    placeAlongTop(*this);
    ui::picture(*this, "header_bg.png").stretch(ui::width(), height()).centered().z(zorder::kHeader);
    addBackCell(*this, "header_bg.png", {}, ui::width() / 8, std::move(onBack));
    title_ = ui::label(*this, {}, 0.4f * height(), Face::Bold).centered();
    setTitle(title);
}

void HeaderBar::setTitle(std::string title) {
    title_->setString(std::move(title));
    place(title_).scale(1).maxWidth(ui::width(0.74f));
}

TabHeader::TabHeader(const std::vector<std::string>& captions, Callback onBack,
                     const std::function<void(int)>& onSelect) {
    placeAlongTop(*this);
    const int count = static_cast<int>(captions.size());
    const float width = ui::width() / (count + 1);
    addBackCell(*this, "header_bg.png", "header_center_pressed.png", width, std::move(onBack));
    for (int index = 0; index < count; ++index) {
        tabs_.push_back(addCell(*this, "header_bg.png", "header_center_pressed.png", width, index + 1,
                                [this, index, onSelect] {
                                    selectTab(index);
                                    if (onSelect) onSelect(index);
                                }));
        const Vec2 middle = tabs_.back()->getPosition();
        ui::label(*this, captions[index], 0.4f * HeaderBar::height()).maxWidth(0.92f * width).at(middle).z(1);
        ui::bar(*this, {2, HeaderBar::height()}, colors::kBlack).at(middle.x - width / 2, middle.y).z(1);
    }
    selectTab(0);
}

void TabHeader::selectTab(int index) {
    selected_ = index;
    for (int tab = 0; tab < std::ssize(tabs_); ++tab)
        tabs_[tab]->setNormalImage(
            Sprite::create(tab == index ? "header_center_pressed.png" : "header_bg.png"));
}

}  // namespace pelvaro
