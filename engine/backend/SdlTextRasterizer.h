#pragma once
// Text rasterising with SDL_ttf. It needs no window (only TTF_Init), so tools and tests can
// render text headless. Fonts are opened once per (file, pixel size) and kept until destroyed.

#include <memory>

#include "engine/render/TextRasterizer.h"

namespace engine {

// Null (and one line on stderr) when SDL_ttf cannot start.
std::unique_ptr<TextRasterizer> CreateSdlTextRasterizer();

}  // namespace engine
