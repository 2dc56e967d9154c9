#include "engine/render/OffscreenRenderer.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/render/ImageFile.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : OffscreenRenderer(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                       SDL_PIXELFORMAT_RGBA32)) {}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface)
    : SdlRenderer(SDL_CreateSoftwareRenderer(surface), false), _surface(surface) {}

OffscreenRenderer::~OffscreenRenderer() {
    // Textures go before the renderer that owns them.
    ReleaseTextures();
    SDL_DestroyRenderer(Native());
    SDL_FreeSurface(_surface);
}

Image OffscreenRenderer::ReadImage() const {
    Image image(_surface->w, _surface->h);
    SDL_LockSurface(_surface);
    for (int y = 0; y < _surface->h; ++y)
        std::memcpy(
            image.Bytes().data() + static_cast<size_t>(y) * _surface->w * 4,
            static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<size_t>(y) * _surface->pitch,
            static_cast<size_t>(_surface->w) * 4);
    SDL_UnlockSurface(_surface);
    return image;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const {
    return ImageFile::SavePng(ReadImage(), path, error);
}

}  // namespace engine
