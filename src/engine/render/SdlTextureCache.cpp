/*
 * Keeps SDL textures in two maps, one keyed by image address, the other by image address, block
 * and drawn size. A request first goes through Lookup, which stamps a hit with the current frame;
 * a miss uploads the pixels and stores the result. Entries hold their image weakly, so the cache
 * does not keep it alive. EndFrame belongs once after each drawn frame, since it advances the
 * counter by which scaled blocks age, and Release must run while the SDL renderer still exists.
 */
#include "engine/render/SdlTextureCache.h"

#include <functional>
#include <vector>

#include <SDL.h>

#include "engine/render/Image.h"

namespace engine {
namespace {

// A second of frames; a block left unused that long is dropped.
constexpr std::uint64_t kUnusedFrames = 60;
// At most 4 MB of scaled blocks.
constexpr std::size_t kScaledPixelBudget = 1024 * 1024;

// An entry is still good when its image is the one asked about: a freed image's address can be
// taken by a newer one.
template <typename Map, typename Key>
SDL_Texture* Lookup(Map& map, const Key& key, const std::shared_ptr<const Image>& image,
                    std::uint64_t frame) {
    auto found = map.find(key);
    if (found == map.end()) return nullptr;
    // A dead image locks to null, which differs from the live one asked about even when both had
    // the same address.
    if (found->second.image.lock() == image) {
        found->second.lastFrame = frame;
        return found->second.texture;
    }
    // Erasing the stale entry frees its key, so the caller's emplace after the upload really
    // stores the new texture.
    SDL_DestroyTexture(found->second.texture);
    map.erase(found);
    return nullptr;
}

template <typename Map, typename Drop>
void DropIf(Map& map, Drop drop) {
    for (auto it = map.begin(); it != map.end();) {
        if (drop(it->second)) {
            SDL_DestroyTexture(it->second.texture);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

std::size_t SdlTextureCache::ScaledKeyHash::operator()(const ScaledKey& key) const {
    std::size_t hash = std::hash<const Image*>()(key.image);
    for (int part : {key.block.x, key.block.y, key.block.w, key.block.h, key.width, key.height})
        hash = hash * 1000003u ^ std::hash<int>()(part);
    return hash;
}

SdlTextureCache::~SdlTextureCache() {
    Release();
}

SDL_Texture* SdlTextureCache::For(const std::shared_ptr<const Image>& image) {
    if (SDL_Texture* texture = Lookup(_textures, image.get(), image, _frame)) return texture;
    SDL_Texture* texture = Upload(image->Bytes().data(), image->Width(), image->Height());
    if (texture) _textures.emplace(image.get(), Cached{image, texture, _frame});
    return texture;
}

SDL_Texture* SdlTextureCache::Scaled(const std::shared_ptr<const Image>& image, const SDL_Rect& block,
                                     int width, int height) {
    const ScaledKey key{image.get(), block, width, height};
    if (SDL_Texture* texture = Lookup(_scaled, key, image, _frame)) return texture;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    const std::uint8_t* source = image->Bytes().data();
    for (int y = 0; y < height; ++y) {
        // Integer form of the pixel centre, (y + 0.5) * block.h / height: a block 4 rows high
        // drawn at height 2 takes its rows 1 and 3. The quotient stays below block.h, and 2LL
        // makes the products 64-bit.
        const int row = block.y + static_cast<int>((2LL * y + 1) * block.h / (2LL * height));
        for (int x = 0; x < width; ++x) {
            const int column = block.x + static_cast<int>((2LL * x + 1) * block.w / (2LL * width));
            const std::uint8_t* texel =
                source + (static_cast<std::size_t>(row) * image->Width() + column) * 4;
            std::copy(texel, texel + 4, pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4);
        }
    }
    SDL_Texture* texture = Upload(pixels.data(), width, height);
    if (!texture) return nullptr;
    _scaled.emplace(key, Cached{image, texture, _frame, pixels.size() / 4});
    return texture;
}

void SdlTextureCache::EndFrame() {
    DropIf(_textures, [](const Cached& cached) { return cached.image.expired(); });
    // At frame 100 this is 40: a block last used in frame 39 goes, one from frame 40 stays. The
    // test keeps the unsigned subtraction from wrapping during the first frames.
    std::uint64_t oldestKept = _frame >= kUnusedFrames ? _frame - kUnusedFrames : 0;
    // Returns the pixels still held, so each pass with a later oldestKept measures the budget
    // afresh.
    const auto dropScaled = [&] {
        std::size_t kept = 0;
        DropIf(_scaled, [&](const Cached& cached) {
            const bool drop = cached.image.expired() || cached.lastFrame < oldestKept;
            if (!drop) kept += cached.pixels;
            return drop;
        });
        return kept;
    };
    // Over the budget, the blocks unused longest go first; those of this frame stay.
    while (dropScaled() > kScaledPixelBudget && oldestKept < _frame) ++oldestKept;
    ++_frame;
}

// Leaves both maps empty, so the destructor's own call then finds nothing to destroy twice.
void SdlTextureCache::Release() {
    DropIf(_textures, [](const Cached&) { return true; });
    DropIf(_scaled, [](const Cached&) { return true; });
}

SDL_Texture* SdlTextureCache::Upload(const std::uint8_t* rgba, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine
