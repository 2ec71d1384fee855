#pragma once

#include "engine/Menu.h"
#include "ui/Listeners.h"

namespace pelvaro {

/// An invisible tap area, sized and placed by its owner, that reports its tag.
class DaderoMenuItemImage : public MenuItemImage {
public:
    DaderoMenuItemImage();
    static Ref<DaderoMenuItemImage> create() { return make<DaderoMenuItemImage>(); }

    void setListener(Weak<IBetButtonClick> listener) { listener_ = std::move(listener); }

private:
    Weak<IBetButtonClick> listener_;
};

}  // namespace pelvaro
