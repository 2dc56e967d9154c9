#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image;

// One frame's drawing as a list of commands, to compare with another frame's and to draw later.
// It keeps the images it draws alive, so an image it names cannot be replaced by another at the same
// address while the list lives.
class DrawList {
public:
    // Starts a new frame of that size, cleared to that colour.
    void Begin(glm::ivec2 size, const Color& clear);
    void AddGeometry(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices);
    void AddPushClip(const ScreenRect& rect);
    void AddPopClip();
    void AddNative(std::function<void()> draw);

    // Where this frame draws otherwise than the other one, in whole screen pixels; nothing when the
    // two draw the same on the screen. The whole screen when their commands or clips do not pair up one to
    // one, or either draws natively.
    std::optional<ScreenRect> ChangedArea(const DrawList& before) const;
    // The frame from its BeginFrame to its EndFrame. With an area, on a renderer that keeps its pixels,
    // only that area is drawn again (BeginArea), and geometry wholly outside it is left out.
    void Replay(Renderer& target, const std::optional<ScreenRect>& area = std::nullopt) const;

private:
    enum class Kind : std::uint8_t { Geometry, PushClip, PopClip, Native };
    struct Command {
        Kind kind = Kind::Geometry;
        // Geometry: a null image draws flat colour.
        std::shared_ptr<const Image> image;
        PixelRect region;
        std::uint32_t firstVertex = 0, vertexCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        // Geometry: what its vertices span, out to whole pixels; a clip: its rectangle.
        ScreenRect bounds;
        std::function<void()> native;
    };
    bool SameDrawing(const Command& mine, const DrawList& other, const Command& theirs) const;
    ScreenRect Screen() const;

    glm::ivec2 _size{0, 0};
    Color _clear;
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
