/*
 * Records a frame's drawing as a list of commands, compares it with another record and replays it
 * to a Renderer. Begin empties the record and the Add calls append in drawing order, with geometry
 * commands pointing into vertex and index arrays shared by the whole list. ChangedArea pairs the
 * commands of two lists by position and returns the rectangle where they differ, or nothing.
 * Replay can take that rectangle to redraw only that part.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"

namespace engine {
namespace {

bool SameRect(const ScreenRect& a, const ScreenRect& b) {
    // Exact comparison: the smallest difference in a float counts as a change.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

// Out to whole pixels, and one more on each side: a renderer may cut corners to whole pixels either way.
ScreenRect PixelBounds(std::span<const Vertex> vertices) {
    // Returns early because front() needs at least one vertex.
    if (vertices.empty()) return {};
    glm::vec2 low = vertices.front().position, high = low;
    for (const Vertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    // Vertices from x 10.2 to 19.5 give a low of 9 and a high of 21, so a width of 12.
    low = glm::floor(low) - 1.0f;
    high = glm::ceil(high) + 1.0f;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void DrawList::Begin(glm::ivec2 size, const Color& clear) {
    _size = size;
    _clear = clear;
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::AddGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    Command command;
    // Image and region are copied, so the Sprite need not outlive the call. A sprite without an
    // image is recorded like no sprite at all.
    if (sprite && sprite->image) {
        command.image = sprite->image;
        command.region = sprite->region;
    }
    // The offsets are read before the data is appended below. After a first quad of 4 vertices and
    // 6 indices, the next command starts at vertex 4 and index 6. Indices are stored as given,
    // counted from the command's own first vertex.
    command.firstVertex = static_cast<std::uint32_t>(_vertices.size());
    command.vertexCount = static_cast<std::uint32_t>(vertices.size());
    command.firstIndex = static_cast<std::uint32_t>(_indices.size());
    command.indexCount = static_cast<std::uint32_t>(indices.size());
    command.bounds = PixelBounds(vertices);
    _commands.push_back(std::move(command));
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

void DrawList::AddPushClip(const ScreenRect& rect) {
    _commands.push_back(Command{.kind = Kind::PushClip, .bounds = rect});
}

void DrawList::AddPopClip() {
    _commands.push_back(Command{.kind = Kind::PopClip});
}

void DrawList::AddNative(std::function<void()> draw) {
    // The callback is kept until the next Begin, so whatever it refers to must live through every
    // replay.
    _commands.push_back(Command{.kind = Kind::Native, .native = std::move(draw)});
}

bool DrawList::SameDrawing(const Command& mine, const DrawList& other, const Command& theirs) const {
    // The offsets into the arrays are left out of the comparison: a command that only shifted
    // because an earlier one grew still draws the same. The cheap fields are checked before the
    // vertices and indices.
    const PixelRect &r = mine.region, &s = theirs.region;
    if (mine.image != theirs.image || r.x != s.x || r.y != s.y || r.width != s.width ||
        r.height != s.height || mine.vertexCount != theirs.vertexCount ||
        mine.indexCount != theirs.indexCount)
        return false;
    const auto vertices = std::span(_vertices).subspan(mine.firstVertex, mine.vertexCount);
    const auto indices = std::span(_indices).subspan(mine.firstIndex, mine.indexCount);
    return std::ranges::equal(vertices,
                              std::span(other._vertices).subspan(theirs.firstVertex, theirs.vertexCount),
                              SameVertex) &&
           std::ranges::equal(indices,
                              std::span(other._indices).subspan(theirs.firstIndex, theirs.indexCount));
}

ScreenRect DrawList::Screen() const {
    return {0, 0, static_cast<float>(_size.x), static_cast<float>(_size.y)};
}

std::optional<ScreenRect> DrawList::ChangedArea(const DrawList& before) const {
    // Without equal command counts the lists can't be paired by position, so the whole screen
    // counts as changed.
    if (_size != before._size || !(_clear == before._clear) || _commands.size() != before._commands.size())
        return Screen();
    std::optional<ScreenRect> changed;
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        const Command &mine = _commands[i], &theirs = before._commands[i];
        // Two callbacks can't be compared, so a single native command makes the whole screen count
        // as changed.
        if (mine.kind != theirs.kind || mine.kind == Kind::Native) return Screen();
        if (mine.kind == Kind::PushClip && !SameRect(mine.bounds, theirs.bounds)) return Screen();
        if (mine.kind != Kind::Geometry || SameDrawing(mine, before, theirs)) continue;
        // Both places need redrawing, the old one to erase and the new one to draw. Bounds from x
        // 10 to 20 that move to 50 to 60 give 10 to 60.
        const ScreenRect both = mine.bounds.Union(theirs.bounds);
        changed = changed ? changed->Union(both) : both;
    }
    if (!changed) return std::nullopt;
    // Off the screen, as a carousel's hidden pages are, a change shows nothing.
    const ScreenRect visible = changed->Intersection(Screen());
    if (visible.width <= 0 || visible.height <= 0) return std::nullopt;
    return visible;
}

void DrawList::Replay(Renderer& target, const std::optional<ScreenRect>& area) const {
    // A renderer that does not keep its pixels gets a full frame, as everything outside the area
    // would otherwise be lost.
    const bool partial = area && target.KeepsItsPixels();
    if (partial)
        target.BeginArea(_clear, *area);
    else
        target.BeginFrame(_clear);
    for (const Command& command : _commands) {
        switch (command.kind) {
            // Clips are replayed even when the geometry between them is skipped, so each pop still
            // meets its push.
            case Kind::PushClip:
                target.PushClip(command.bounds);
                break;
            case Kind::PopClip:
                target.PopClip();
                break;
            case Kind::Native:
                target.DrawNative(command.native);
                break;
            case Kind::Geometry: {
                // Unchanged geometry that overlaps the area is drawn again too, in its recorded
                // order, so that what lies above and below a change stays right.
                if (partial && !command.bounds.Overlaps(*area)) break;
                // Rebuilt from the command for this one call, so the renderer must not keep the
                // pointer.
                Sprite sprite;
                sprite.image = command.image;
                sprite.region = command.region;
                target.DrawGeometry(command.image ? &sprite : nullptr,
                                    std::span(_vertices).subspan(command.firstVertex, command.vertexCount),
                                    std::span(_indices).subspan(command.firstIndex, command.indexCount));
                break;
            }
        }
    }
    target.EndFrame();
}

}  // namespace engine
