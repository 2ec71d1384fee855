#pragma once

#include <string_view>

namespace pelvaro {

/// How the window's frames are drawn.
enum class RendererChoice {
    /// By the graphics card where the machine has one that draws faster than the processor would.
    Automatic,
    /// By the processor, straight into the window.
    Software,
    /// By the first accelerated renderer that opens, whatever draws it.
    Accelerated,
};

/// True for what a GL driver calls itself when it draws on the processor (Mesa's rasterisers).
bool isSoftwareRasteriser(std::string_view glRenderer);

}  // namespace pelvaro
