/*
 * Checks that isSoftwareRasteriser tells from a renderer's name whether the processor does the
 * drawing.
 */
#include "engine/Renderers.h"

#include <gmock/gmock.h>

namespace pelvaro {
namespace {

TEST(Renderers, ARasteriserOnTheProcessorIsToldFromAGraphicsCard) {
    // "Mesa" and "LLVM" stand in names of both kinds, as in the AMD card's, so neither word can
    // decide alone.
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
        {"NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
        {"virgl (Mesa Intel(R) Xe Graphics)", false},
        {"", false},
    };
    for (const auto& [name, software] : cases) EXPECT_EQ(isSoftwareRasteriser(name), software) << name;
}

}  // namespace
}  // namespace pelvaro
