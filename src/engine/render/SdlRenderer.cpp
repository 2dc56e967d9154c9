/*
 * Turns the engine's y-up triangles into SDL calls with y down. DrawGeometry converts vertices
 * into _points, which DrawTriangles and the quad search then read; on a software renderer,
 * suitable quads go to DrawRectangle instead. The clip stack is shared by the frame, area and clip
 * calls, and ApplyClip passes its top to SDL. A frame runs from BeginFrame or BeginArea to
 * EndFrame, which empties the stack.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/UprightQuad.h"

namespace engine {
namespace {

// Pixels of a block scaled beforehand; anything larger is scaled as it is copied.
constexpr int kLargestScaledBlock = 4 * 1024 * 1024;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer), _textures(renderer) {
    SDL_RendererInfo info;
    // If the query fails, the renderer counts as not software, so frames are redrawn whole and
    // quads stay triangles.
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() {
    ReleaseTextures();
}

void SdlRenderer::ReleaseTextures() {
    _textures.Release();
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

void SdlRenderer::BeginArea(const Color& clear, const ScreenRect& area) {
    if (!_software) {
        BeginFrame(clear);
        return;
    }
    // The area becomes the bottom of the clip stack, so every later PushClip is cut to it and the
    // matching PopClip returns to it.
    _clips.assign(1, area);
    ApplyClip();
    // The same pixels as a clear, inside the clip only.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Image::ToByte(clear.r), Image::ToByte(clear.g), Image::ToByte(clear.b),
                           Image::ToByte(clear.a));
    SDL_RenderFillRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    // The top clip is already the intersection of all those pushed, so if it is empty nothing
    // could show.
    if (!_clips.empty() && (_clips.back().width <= 0 || _clips.back().height <= 0)) return;
    SDL_Texture* texture = nullptr;
    std::shared_ptr<const Image> image;
    float imageWidth = 1, imageHeight = 1;
    PixelRect region{0, 0, 1, 1};
    if (sprite && sprite->image && !sprite->image->IsEmpty()) {
        image = sprite->image;
        texture = _textures.For(image);
        imageWidth = static_cast<float>(sprite->image->Width());
        imageHeight = static_cast<float>(sprite->image->Height());
        region = sprite->region;
    }
    const float outputHeight = static_cast<float>(OutputSize().y);
    _points.clear();
    for (const Vertex& v : vertices) {
        SDL_Vertex out;
        // With an output 600 high, a vertex at y 100 lands at 500.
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
    // Indices from pending up to first are triangles not yet drawn. If only the second of three
    // groups of six is a quad, 0..5 are drawn as triangles, 6..11 as a rectangle and 12..17 after
    // the loop.
    for (size_t first = 0; first + 6 <= indices.size(); first += 6) {
        const auto quad =
            UprightQuad::Find(_points, vertices, indices.subspan(first, 6), texture ? &region : nullptr);
        // SDL's blended fill rounds differently from its blended triangles; those stay triangles.
        if (!quad || (!texture && quad->color.a != 255)) continue;
        // Earlier triangles must be drawn before the rectangle, or it would end up beneath them.
        DrawTriangles(texture, indices.subspan(pending, first - pending));
        DrawRectangle(image, texture, *quad);
        pending = first + 6;
    }
    // Also draws any indices left over from the groups of six.
    DrawTriangles(texture, indices.subspan(pending));
}

void SdlRenderer::DrawTriangles(SDL_Texture* texture, std::span<const int> indices) {
    // Two rectangles in a row leave an empty run between them.
    if (indices.empty()) return;
    // The whole of _points is passed for each run, because the indices count from its start.
    SDL_RenderGeometry(_renderer, texture, _points.data(), static_cast<int>(_points.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::DrawRectangle(const std::shared_ptr<const Image>& image, SDL_Texture* texture,
                                const UprightQuad& quad) {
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
    SDL_Rect source = quad.source;
    const bool scaled = source.w != quad.target.w || source.h != quad.target.h;
    // A 2048 by 2048 target is exactly at the limit and is still scaled beforehand. Beyond it, or
    // when Scaled returns null, the original texture and source stay and SDL_RenderCopy stretches
    // them.
    if (scaled && quad.target.w * quad.target.h <= kLargestScaledBlock) {
        if (SDL_Texture* scaled = _textures.Scaled(image, source, quad.target.w, quad.target.h)) {
            texture = scaled;
            source = SDL_Rect{0, 0, quad.target.w, quad.target.h};
        }
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopy(_renderer, texture, &source, &quad.target);
    // The triangles tint by their vertices alone.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void SdlRenderer::PushClip(const ScreenRect& rect) {
    // Storing the intersection rather than the rectangle itself lets PopClip restore the outer
    // clip by dropping one entry.
    _clips.push_back(_clips.empty() ? rect : _clips.back().Intersection(rect));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
    ApplyClip();
}

void SdlRenderer::EndFrame() {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clips.clear();
    // SDL may hold draws back in a batch; flushing runs them before the texture cache ends its
    // frame.
    SDL_RenderFlush(_renderer);
    _textures.EndFrame();
}

void SdlRenderer::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const ScreenRect& clip = _clips.back();
    const float outputHeight = static_cast<float>(OutputSize().y);
    // Edges are rounded rather than the width, so neighbouring clips meet without a gap: x 0.4 and
    // width 10.2 give 0 to 11, and a clip starting at 10.6 begins at 11.
    const int left = static_cast<int>(std::lround(clip.x));
    const int right = static_cast<int>(std::lround(clip.x + clip.width));
    // The flip makes the clip's upper edge, y + height, the smaller SDL coordinate.
    const int top = static_cast<int>(std::lround(outputHeight - (clip.y + clip.height)));
    const int bottom = static_cast<int>(std::lround(outputHeight - clip.y));
    const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(_renderer, &rect);
}

}  // namespace engine
