/*
 * Moves pictures between files and Image through SDL surfaces that last only for the call. Saving
 * wraps the image's own bytes without a copy; loading decodes the file, converts it to RGBA byte
 * order and copies the rows out. A failure leaves its reason in error, which success does not
 * touch.
 */
#include "engine/render/ImageFile.h"

#include <algorithm>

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

std::optional<Image> ImageFile::Load(const std::string& path, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, which is how Image stores
    // them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    const auto* rows = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may exceed width * 4, while Image has no padding
    // between rows.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(rows + static_cast<size_t>(y) * rgba->pitch, static_cast<size_t>(rgba->w) * 4,
                    &image.Bytes()[static_cast<size_t>(y) * rgba->w * 4]);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
