#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

// Renders into an image in memory with SDL's software renderer; needs no display.
class OffscreenRenderer : public SdlRenderer {
public:
    OffscreenRenderer(int width, int height);
    // Drawn in another SDL pixel format (an SDL_PixelFormatEnum value), such as a window's.
    OffscreenRenderer(int width, int height, std::uint32_t pixelFormat);
    ~OffscreenRenderer() override;

    // The last frame drawn, in RGBA.
    Image ReadImage() const;
    // The last frame; false, with the reason in error, when the file cannot be written.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    OffscreenRenderer(SDL_Surface* surface);

    SDL_Surface* _surface;
};

}  // namespace engine
