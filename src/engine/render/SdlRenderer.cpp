#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return ScreenRect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// An upright quad of one opaque colour, corners as DrawQuad gives them, is filled as a rectangle:
// SDL's software renderer fills each of its triangles through a scratch surface of its bounds,
// several times slower. The corners are cut to whole pixels as SDL cuts the triangles', so the same
// pixels change. (SDL's own search for rectangles among triangles misses this corner order.)
bool FillOpaqueRect(SDL_Renderer* renderer, std::span<const SDL_Vertex> quad, std::span<const int> indices) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (quad.size() != 4 || !std::ranges::equal(indices, kQuad)) return false;
    const SDL_Color color = quad[0].color;
    if (color.a != 255 ||
        !std::ranges::all_of(quad, [&](const SDL_Vertex& v) { return SameColor(v.color, color); }))
        return false;
    // Bottom-left, bottom-right, top-right, top-left, with y down.
    const SDL_FPoint &a = quad[0].position, &b = quad[1].position, &c = quad[2].position,
                     &d = quad[3].position;
    if (a.y != b.y || c.y != d.y || a.x != d.x || b.x != c.x || !(a.x < b.x) || !(c.y < a.y)) return false;
    const int left = static_cast<int>(a.x), right = static_cast<int>(b.x);
    const int top = static_cast<int>(c.y), bottom = static_cast<int>(a.y);
    if (right == left || bottom == top) return true;
    const SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &rect);
    return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool presentOnEndFrame)
    : _renderer(renderer), _presentOnEndFrame(presentOnEndFrame) {
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
    ReleaseTextures();
}

void SdlRenderer::ReleaseTextures() {
    for (auto& [key, cached] : _textures) SDL_DestroyTexture(cached.texture);
    _textures.clear();
}

glm::ivec2 SdlRenderer::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {width, height};
}

void SdlRenderer::BeginFrame(const Color& clear) {
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, Image::ToByte(clear.r), Image::ToByte(clear.g), Image::ToByte(clear.b),
                           Image::ToByte(clear.a));
    SDL_RenderClear(_renderer);
}

void SdlRenderer::DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    if (!_clips.empty() && (_clips.back().width <= 0 || _clips.back().height <= 0)) return;
    SDL_Texture* texture = nullptr;
    float imageWidth = 1, imageHeight = 1;
    PixelRect region{0, 0, 1, 1};
    if (sprite && sprite->image && !sprite->image->IsEmpty()) {
        texture = TextureFor(sprite->image);
        imageWidth = static_cast<float>(sprite->image->Width());
        imageHeight = static_cast<float>(sprite->image->Height());
        region = sprite->region;
    }
    const float outputHeight = static_cast<float>(OutputSize().y);
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        SDL_Vertex out;
        out.position = SDL_FPoint{v.position.x, outputHeight - v.position.y};
        out.color = SDL_Color{Image::ToByte(v.color.r), Image::ToByte(v.color.g), Image::ToByte(v.color.b),
                              Image::ToByte(v.color.a)};
        // The sprite's v runs up from the region's bottom; the image's rows run down from its top.
        out.tex_coord = SDL_FPoint{(region.x + v.uv.x * region.width) / imageWidth,
                                   (region.y + (1.0f - v.uv.y) * region.height) / imageHeight};
        converted.push_back(out);
    }
    if (!texture && _software && FillOpaqueRect(_renderer, converted, indices)) return;
    SDL_RenderGeometry(_renderer, texture, converted.data(), static_cast<int>(converted.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::PushClip(const ScreenRect& rect) {
    _clips.push_back(_clips.empty() ? rect : Intersect(_clips.back(), rect));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void SdlRenderer::EndFrame() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clips.clear();
    if (_presentOnEndFrame)
        SDL_RenderPresent(_renderer);
    else
        SDL_RenderFlush(_renderer);
    DropExpiredTextures();
}

SDL_Texture* SdlRenderer::TextureFor(const std::shared_ptr<const Image>& image) {
    auto found = _textures.find(image.get());
    // An address can be reused by a newer image once the old one is gone.
    if (found != _textures.end() && found->second.image.lock() == image) return found->second.texture;
    if (found != _textures.end()) {
        SDL_DestroyTexture(found->second.texture);
        _textures.erase(found);
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image->Width(), image->Height());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image->Bytes().data(), image->Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _textures.emplace(image.get(), CachedTexture{image, texture});
    return texture;
}

void SdlRenderer::DropExpiredTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second.image.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const ScreenRect& clip = _clips.back();
    const float outputHeight = static_cast<float>(OutputSize().y);
    const int left = static_cast<int>(std::lround(clip.x));
    const int right = static_cast<int>(std::lround(clip.x + clip.width));
    const int top = static_cast<int>(std::lround(outputHeight - (clip.y + clip.height)));
    const int bottom = static_cast<int>(std::lround(outputHeight - clip.y));
    const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(_renderer, &rect);
}

}  // namespace engine
