#include <gtest/gtest.h>

#include "app/desktop/app.h"

namespace cw {
namespace {

// The names OpenGL gives its rasteriser: those that draw on the processor
// send the game to the software renderer, a GPU's keep the accelerated one.
TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirNames) {
  const struct {
    const char* gl;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"Software Rasterizer", true},
      {"GDI Generic", true},
      {"Microsoft Basic Render Driver", true},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(draws_in_software(c.gl), c.software) << c.gl;
}

}  // namespace
}  // namespace cw
