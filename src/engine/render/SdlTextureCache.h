#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Image;

// The SDL textures of sprite images, made once per image and dropped once the image is gone, and
// blocks of images scaled to the size they are drawn at, kept while recent frames use them and they
// fit a budget: a software renderer copies a block at its own size several times faster than it
// scales one.
class SdlTextureCache {
public:
    // Does not take ownership of the SDL renderer.
    explicit SdlTextureCache(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when SDL cannot make it.
    SDL_Texture* For(const std::shared_ptr<const Image>& image);
    // The block of the image's texels scaled to width by height, each pixel showing the texel under its
    // centre; null when SDL cannot make it.
    SDL_Texture* Scaled(const std::shared_ptr<const Image>& image, const SDL_Rect& block, int width,
                        int height);
    // At the end of a drawn frame: drops the textures of images that are gone and the scaled blocks
    // left unused for a while, or the longest unused ones beyond the budget.
    void EndFrame();
    // Every texture, before the SDL renderer itself goes.
    void Release();

private:
    struct Cached {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
        std::size_t pixels = 0;
    };
    struct ScaledKey {
        const Image* image;
        SDL_Rect block;
        int width, height;
        friend bool operator==(const ScaledKey& a, const ScaledKey& b) {
            return a.image == b.image && SDL_RectEquals(&a.block, &b.block) && a.width == b.width &&
                   a.height == b.height;
        }
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& key) const;
    };

    SDL_Texture* Upload(const std::uint8_t* rgba, int width, int height);

    SDL_Renderer* _renderer;
    std::unordered_map<const Image*, Cached> _textures;
    std::unordered_map<ScaledKey, Cached, ScaledKeyHash> _scaled;
    std::uint64_t _frame = 0;
};

}  // namespace engine
