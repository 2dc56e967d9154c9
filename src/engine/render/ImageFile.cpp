#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool ImageFile::SavePng(const Image& image, const std::string& path, std::string& error) {
    if (image.IsEmpty()) {
        error = "the image is empty";
        return false;
    }
    // SDL only reads the pixels; the surface does not outlive this call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(),
                                           image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
