/*
 * Gives the SDL drawing code a surface in memory as its target and reads frames back from it. The
 * public constructors narrow down to the private one, which builds the software renderer over the
 * surface; this object owns both. ReadImage converts from the surface's format to RGBA, and
 * SavePng writes that copy.
 */
#include "engine/render/OffscreenRenderer.h"

#include <algorithm>

#include <SDL.h>

#include "engine/render/ImageFile.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : OffscreenRenderer(width, height, SDL_PIXELFORMAT_RGBA32) {}

OffscreenRenderer::OffscreenRenderer(int width, int height, std::uint32_t pixelFormat)
    : OffscreenRenderer(
          SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, pixelFormat)) {}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface)
    : SdlRenderer(SDL_CreateSoftwareRenderer(surface)), _surface(surface) {}

// The base destructor runs after this body, too late to release textures. The surface goes last
// because the renderer draws into it.
OffscreenRenderer::~OffscreenRenderer() {
    // Textures go before the renderer that owns them.
    ReleaseTextures();
    SDL_DestroyRenderer(Native());
    SDL_FreeSurface(_surface);
}

Image OffscreenRenderer::ReadImage() const {
    Image image(_surface->w, _surface->h);
    SDL_LockSurface(_surface);
    SDL_ConvertPixels(_surface->w, _surface->h, _surface->format->format, _surface->pixels, _surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.Bytes().data(), _surface->w * 4);
    SDL_UnlockSurface(_surface);
    return image;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const {
    return ImageFile::SavePng(ReadImage(), path, error);
}

}  // namespace engine
