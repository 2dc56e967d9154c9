#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/UprightQuad.h"

namespace engine {
namespace {

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return ScreenRect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {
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
    _points.clear();
    for (const Vertex& v : vertices) {
        SDL_Vertex out;
        out.position = SDL_FPoint{v.position.x, outputHeight - v.position.y};
        out.color = SDL_Color{Image::ToByte(v.color.r), Image::ToByte(v.color.g), Image::ToByte(v.color.b),
                              Image::ToByte(v.color.a)};
        // The sprite's v runs up from the region's bottom; the image's rows run down from its top.
        out.tex_coord = SDL_FPoint{(region.x + v.uv.x * region.width) / imageWidth,
                                   (region.y + (1.0f - v.uv.y) * region.height) / imageHeight};
        _points.push_back(out);
    }
    if (!_software) {
        DrawTriangles(texture, indices);
        return;
    }
    // SDL's software renderer rasterises each triangle pixel by pixel; upright quads are filled or
    // copied as rectangles instead, in the order they come.
    size_t pending = 0;
    for (size_t first = 0; first + 6 <= indices.size(); first += 6) {
        const auto quad =
            UprightQuad::Find(_points, vertices, indices.subspan(first, 6), texture ? &region : nullptr);
        // SDL's blended fill rounds differently from its blended triangles; those stay triangles.
        if (!quad || (!texture && quad->color.a != 255)) continue;
        DrawTriangles(texture, indices.subspan(pending, first - pending));
        DrawRectangle(texture, *quad);
        pending = first + 6;
    }
    DrawTriangles(texture, indices.subspan(pending));
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, std::span<const int> indices) {
    if (indices.empty()) return;
    SDL_RenderGeometry(_renderer, texture, _points.data(), static_cast<int>(_points.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::DrawRectangle(SDL_Texture* texture, const UprightQuad& quad) {
    if (quad.target.w <= 0 || quad.target.h <= 0) return;
    const SDL_Color& color = quad.color;
    if (!texture) {
        // Opaque: blending at full alpha changes nothing but costs a blend per pixel.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(_renderer, &quad.target);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(_renderer, texture, &quad.source, &quad.target);
    // The triangles tint by their vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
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
