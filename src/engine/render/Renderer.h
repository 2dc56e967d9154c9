#pragma once

#include <algorithm>
#include <functional>
#include <glm/glm.hpp>
#include <span>

#include "engine/Color.h"

namespace engine {

struct Sprite;

// A point to draw, in screen pixels with the origin at the bottom-left and y up (the screen space
// the game's pointer and cameras use); uv is normalised over the sprite's region, v from its bottom.
struct Vertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv{0.0f, 0.0f};
};

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }
    glm::vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Overlaps(const ScreenRect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    // The smallest rectangle holding both.
    ScreenRect Union(const ScreenRect& other) const {
        const float left = std::min(x, other.x), bottom = std::min(y, other.y);
        return {left, bottom, std::max(x + width, other.x + other.width) - left,
                std::max(y + height, other.y + other.height) - bottom};
    }
    // Empty (no width or no height) when they do not meet.
    ScreenRect Intersection(const ScreenRect& other) const {
        const float left = std::max(x, other.x), bottom = std::max(y, other.y);
        const float right = std::min(x + width, other.x + other.width);
        const float top = std::min(y + height, other.y + other.height);
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
};

// Where frames are drawn: a window or an offscreen image. Everything the game shows is triangles,
// optionally textured by a sprite, tinted per vertex.
class Renderer {
public:
    virtual ~Renderer() = default;

    // In pixels.
    virtual glm::ivec2 OutputSize() const = 0;
    virtual void BeginFrame(const Color& clear) = 0;
    // Triangles: every three indices name one. A null sprite draws flat colour.
    virtual void DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                              std::span<const int> indices) = 0;
    // Drawing is limited to the intersection of the pushed rectangles (scroll views, masks).
    virtual void PushClip(const ScreenRect& rect) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
    // What the caller draws itself straight through the API under the renderer (SDL's, for a debug
    // overlay), run at this place in the frame: at once, or when the frame is drawn. A frame holding
    // one is never taken for an unchanged one.
    virtual void DrawNative(const std::function<void()>& draw) { draw(); }

    // Whether what a frame drew stays until the next frame draws over it, so that a frame may draw
    // again only part of the screen (BeginArea).
    virtual bool KeepsItsPixels() const { return false; }
    // In place of BeginFrame, on a renderer that keeps its pixels: the area (whole pixels) is cleared and
    // what follows is drawn clipped to it; the rest of the screen stays as it was.
    virtual void BeginArea(const Color& clear, const ScreenRect& area);

    // A quad: corners bottom-left, bottom-right, top-right, top-left.
    void DrawQuad(const Sprite* sprite, const glm::vec2 (&corners)[4], const Color& color,
                  const glm::vec2 (&uv)[4] = kFullUv);
    void FillRect(const ScreenRect& rect, const Color& color);

    static constexpr glm::vec2 kFullUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
};

}  // namespace engine
