/*
 * Turns marked-up text into positioned glyph quads, underlines and link boxes, all in a box space
 * whose y axis points up. Build parses the text, settles the base size, breaks it into lines, then
 * walks those lines from the top down to fill the layout. Lines hold only indices into the parsed
 * text, so that text must stay alive and unchanged while they are in use. Measuring and placing
 * both go through PixelSize, which keeps advances and glyphs in step. LinkAt, Bounds and Draw work
 * purely from the stored results and never lay out again.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/text/FontLibrary.h"
#include "engine/text/RichTextParser.h"

namespace engine {
namespace {

// Sideways shift per pixel of height over the baseline: a corner 20 px above it moves 4 px right,
// one 5 px below it moves 1 px left.
constexpr float kItalicSlant = 0.2f;

// One character on a line. The index points into RichText::characters, and x counts from the
// line's left edge, before alignment is applied.
struct Placed {
    size_t index;
    float x;
    float advance;
};

// While a line is being filled only its characters are valid; Finish sets width and metrics.
struct Line {
    std::vector<Placed> characters;
    float width = 0;
    FontMetrics metrics;
};

// A character without a positive size of its own takes the base size. Rounding comes before
// clamping, so 17.5 gives 18, and the result stays within the library's limits.
int PixelSize(const StyledCharacter& c, float baseSize) {
    return std::clamp(static_cast<int>(std::lround(c.size > 0 ? c.size : baseSize)), FontLibrary::kMinSize,
                      FontLibrary::kMaxSize);
}

// These are the places where a line may wrap. Newline is not among them because BreakLines handles
// it separately.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Spaces add no width themselves but still push later characters along through x. A wrapped line
// "ab " with advances 10, 10 and 5 measures 20, so the space at its end does not disturb right or
// centre alignment.
float LineWidth(const Line& line, const RichText& text) {
    float width = 0;
    for (const Placed& p : line.characters)
        if (!IsSpace(text.characters[p.index].character)) width = std::max(width, p.x + p.advance);
    return width;
}

// Closes a line: the tallest ascent, descent and line height among its characters become the
// line's own, so mixed sizes share one baseline.
void Finish(Line& line, const RichText& text, float baseSize, bool baseBold, std::vector<Line>& lines) {
    FontLibrary& fonts = FontLibrary::Shared();
    // A line with no characters has nothing to measure, so it takes the base font's metrics and
    // still occupies height.
    line.metrics = line.characters.empty() ? fonts.Metrics(baseBold, PixelSize({}, baseSize)) : FontMetrics{};
    for (const Placed& p : line.characters) {
        const StyledCharacter& c = text.characters[p.index];
        const FontMetrics m = fonts.Metrics(c.bold, PixelSize(c, baseSize));
        line.metrics.ascent = std::max(line.metrics.ascent, m.ascent);
        line.metrics.descent = std::max(line.metrics.descent, m.descent);
        line.metrics.lineHeight = std::max(line.metrics.lineHeight, m.lineHeight);
    }
    line.width = LineWidth(line, text);
    lines.push_back(std::move(line));
    // The caller goes on filling the same object, so it must start again with no characters, width
    // or metrics.
    line = Line{};
}

// Breaks at newlines and, when wrapping, after the last space that keeps the line inside the width
// (or inside a word too long for any line).
std::vector<Line> BreakLines(const RichText& text, float baseSize, const TextSettings& settings,
                             float width) {
    FontLibrary& fonts = FontLibrary::Shared();
    // A width of zero or less turns wrapping off, leaving newlines as the only breaks.
    const bool wrap = settings.wordWrap && width > 0;
    std::vector<Line> lines;
    Line line;
    float pen = 0;
    for (size_t i = 0; i < text.characters.size(); ++i) {
        const StyledCharacter& c = text.characters[i];
        if (c.character == '\n') {
            // The newline is kept, with no advance, on the line it ends. That way each parsed
            // character is placed exactly once and Build can output one entry for each.
            line.characters.push_back({i, pen, 0});
            Finish(line, text, baseSize, settings.bold, lines);
            pen = 0;
            continue;
        }
        const float advance =
            c.monospace > 0 ? c.monospace : fonts.Advance(c.bold, PixelSize(c, baseSize), c.character);
        // A space does not start a wrap; it may hang over the edge. The half pixel absorbs
        // rounding, and the check for an empty line lets a character wider than the box be placed
        // instead of producing empty lines.
        if (wrap && !IsSpace(c.character) && pen + advance > width + 0.5f && !line.characters.empty()) {
            // The search runs backwards, so space.base() is the position just after the last
            // space. With no space it is the start of the line, and everything counts as carried.
            auto space = std::find_if(line.characters.rbegin(), line.characters.rend(), [&](const Placed& p) {
                return IsSpace(text.characters[p.index].character);
            });
            std::vector<Placed> carried(space.base(), line.characters.end());
            line.characters.erase(space.base(), line.characters.end());
            // A word filling the whole line has no space to break after. Swapping puts it back,
            // leaves nothing to carry, and the word is split before the current character.
            if (line.characters.empty()) std::swap(line.characters, carried);
            Finish(line, text, baseSize, settings.bold, lines);
            // Carried characters move back to the left edge. With width 50 and advances of 10, the
            // second b of "aaa bb" would end at 60, so the first b, at 40, moves to 0 and the
            // second follows at 10.
            const float shift = carried.empty() ? 0 : carried.front().x;
            for (Placed& p : carried) p.x -= shift;
            pen = carried.empty() ? 0 : carried.back().x + carried.back().advance;
            line.characters = std::move(carried);
        }
        line.characters.push_back({i, pen, advance});
        pen += advance;
    }
    // Runs even for empty text or after a final newline, so the result holds at least one line and
    // "ab\n" gives two.
    Finish(line, text, baseSize, settings.bold, lines);
    return lines;
}

// The spacing factor applies to the last line too. Build steps down by the same amounts, so the
// two must change together.
float BlockHeight(const std::vector<Line>& lines, float lineSpacing) {
    float height = 0;
    for (const Line& line : lines) height += line.metrics.lineHeight * lineSpacing;
    return height;
}

// Uses the same half-pixel tolerance as the wrapping. Width still needs checking because unwrapped
// lines, or one very wide character, can exceed the box.
bool Fits(const std::vector<Line>& lines, const TextSettings& settings, glm::vec2 box) {
    if (BlockHeight(lines, settings.lineSpacing) > box.y + 0.5f) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const Line& l) { return l.width <= box.x + 0.5f; });
}

// The largest whole size between the limits that fits the box; the smallest when none does.
float FitSize(const RichText& text, const TextSettings& settings, glm::vec2 box) {
    // Fractional limits round inwards, so 10.4 to 72.9 searches 11 to 72. If that leaves no whole
    // size, the lower limit is returned without measuring.
    int low = std::max(FontLibrary::kMinSize, static_cast<int>(std::ceil(settings.fontSizeMin)));
    int high = std::min(FontLibrary::kMaxSize, static_cast<int>(std::floor(settings.fontSizeMax)));
    if (high < low) return static_cast<float>(low);
    int best = low;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (Fits(BreakLines(text, static_cast<float>(middle), settings, box.x), settings, box)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return static_cast<float>(best);
}

// These four tests leave middle and centre as the case where neither of a pair holds, which is how
// Build treats them.
bool IsUpper(TextAnchor a) {
    return a == TextAnchor::UpperLeft || a == TextAnchor::UpperCenter || a == TextAnchor::UpperRight;
}
bool IsLower(TextAnchor a) {
    return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight;
}
bool IsLeft(TextAnchor a) {
    return a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft;
}
bool IsRight(TextAnchor a) {
    return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
}

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextSettings& settings, glm::vec2 boxSize) {
    const RichText rich = RichTextParser::Parse(text, settings.color, settings.bold, settings.richText);
    TextLayout layout;
    // The size is stored as set or as fitted; rounding and clamping happen per character in
    // PixelSize.
    layout._fontSizeUsed = settings.autoSize ? FitSize(rich, settings, boxSize) : settings.fontSize;
    const float baseSize = layout._fontSizeUsed;
    const std::vector<Line> lines = BreakLines(rich, baseSize, settings, boxSize.x);

    FontLibrary& fonts = FontLibrary::Shared();
    // Characters are grouped by weight and pixel size so that each face is prepared once with all
    // its text, and quads of one face share one atlas pointer, which Draw batches by.
    std::map<std::pair<bool, int>, std::u32string> needed;
    for (const StyledCharacter& c : rich.characters) needed[{c.bold, PixelSize(c, baseSize)}] += c.character;
    std::map<std::pair<bool, int>, std::shared_ptr<const Sprite>> atlases;
    for (const auto& [face, characters] : needed)
        atlases[face] = fonts.Prepare(face.first, face.second, characters);

    // Links keep the parser's order because linkIndex addresses this list directly. A link that
    // covers no characters keeps its id and has no boxes.
    layout._links.resize(rich.linkIds.size());
    for (size_t i = 0; i < rich.linkIds.size(); ++i) layout._links[i].id = rich.linkIds[i];

    const float blockHeight = BlockHeight(lines, settings.lineSpacing);
    // The upper edge of the first line. For a box 100 high and a block of 40 it is 100 for upper,
    // 40 for lower and 70 for middle alignment. A block too tall for the box spills out at the
    // bottom, the top or both ends respectively.
    float top = IsUpper(settings.alignment)   ? boxSize.y
                : IsLower(settings.alignment) ? blockHeight
                                              : (boxSize.y + blockHeight) * 0.5f;
    for (size_t lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        const Line& line = lines[lineIndex];
        const float baseline = top - line.metrics.ascent;
        const float left = IsLeft(settings.alignment)    ? 0
                           : IsRight(settings.alignment) ? boxSize.x - line.width
                                                         : (boxSize.x - line.width) * 0.5f;
        // The cell spans the line's full ascent and descent, so link boxes on a line have one
        // height whatever the size of their characters.
        const float cellBottom = baseline - line.metrics.descent;
        const float cellHeight = line.metrics.ascent + line.metrics.descent;
        // Starts afresh on each line, so a wrapped link gets a box per line rather than one
        // rectangle that also covers its neighbours.
        std::map<int, ScreenRect> linkBoxes;
        for (const Placed& p : line.characters) {
            const StyledCharacter& c = rich.characters[p.index];
            const int size = PixelSize(c, baseSize);
            const float pen = left + p.x;
            TextCharacter out{c.character, c.sourceIndex, static_cast<int>(lineIndex), {}, {}, {}, nullptr,
                              false,       c.linkIndex};
            for (Color& color : out.colors) color = c.color;
            const GlyphBitmap* glyph = fonts.Bitmap(c.bold, size, c.character);
            const auto& atlas = atlases[{c.bold, size}];
            if (glyph && glyph->region.width > 0 && atlas) {
                const float fontAdvance = fonts.Advance(c.bold, size, c.character);
                // A fixed-width cell centres its glyph: a cell of 20 and a natural advance of 12
                // shift it right by 4.
                const float x0 =
                    pen + glyph->offset.x + (c.monospace > 0 ? (c.monospace - fontAdvance) * 0.5f : 0);
                const float y0 = baseline + glyph->offset.y;
                const float x1 = x0 + glyph->region.width, y1 = y0 + glyph->region.height;
                const float slant = c.italic ? kItalicSlant : 0.0f;
                // Slanting pivots on the baseline, so the lower and upper corners shift by
                // different amounts while points on the baseline stay put.
                out.corners[0] = {x0 + (y0 - baseline) * slant, y0};
                out.corners[1] = {x1 + (y0 - baseline) * slant, y0};
                out.corners[2] = {x1 + (y1 - baseline) * slant, y1};
                out.corners[3] = {x0 + (y1 - baseline) * slant, y1};
                const float width = static_cast<float>(atlas->image->Width());
                const float height = static_cast<float>(atlas->image->Height());
                const PixelRect& r = glyph->region;
                const float u0 = r.x / width, u1 = (r.x + r.width) / width;
                // Atlas regions count rows down from the top, while v runs up from the bottom. A
                // region at row 0, 16 high in a 64-pixel image, gets vTop 1 and vBottom 0.75.
                const float vBottom = 1.0f - (r.y + r.height) / height, vTop = 1.0f - r.y / height;
                out.uv[0] = {u0, vBottom};
                out.uv[1] = {u1, vBottom};
                out.uv[2] = {u1, vTop};
                out.uv[3] = {u0, vTop};
                // Sharing ownership keeps the atlas alive as long as the character, which lets
                // Draw compare and pass plain pointers.
                out.atlas = atlas;
                out.visible = true;
            } else {
                // Characters without a drawable glyph still get their cell as corners, so callers
                // can find their position; Draw and Bounds skip them.
                out.corners[0] = {pen, cellBottom};
                out.corners[1] = {pen + p.advance, cellBottom};
                out.corners[2] = {pen + p.advance, cellBottom + cellHeight};
                out.corners[3] = {pen, cellBottom + cellHeight};
            }
            layout._characters.push_back(out);
            const ScreenRect cell{pen, cellBottom, p.advance, cellHeight};
            if (c.underline) layout.AddUnderline(cell, baseline, static_cast<float>(size), c.color);
            if (c.linkIndex >= 0) {
                auto [slot, added] = linkBoxes.try_emplace(c.linkIndex, cell);
                if (!added) slot->second = slot->second.Union(cell);
            }
        }
        for (const auto& [link, box] : linkBoxes) layout._links[link].boxes.push_back(box);
        top -= line.metrics.lineHeight * settings.lineSpacing;
    }
    return layout;
}

// With size 28 the bar is 2 px thick and its top lies 3 px under the baseline, so rect.y is the
// baseline minus 5. Small sizes keep at least 1 px.
void TextLayout::AddUnderline(const ScreenRect& cell, float baseline, float size, const Color& color) {
    const float thickness = std::max(1.0f, std::round(size / 14.0f));
    const ScreenRect rect{cell.x, baseline - std::round(size / 10.0f) - thickness, cell.width, thickness};
    if (!_underlines.empty()) {
        Underline& last = _underlines.back();
        // Thickness and offset both grow with size, so on one baseline an equal y also means equal
        // thickness, and widening the last bar is enough. The x tolerance absorbs rounding in the
        // summed advances.
        if (last.color == color && last.rect.y == rect.y &&
            std::abs(last.rect.x + last.rect.width - rect.x) < 0.01f) {
            last.rect.width += rect.width;
            return;
        }
    }
    _underlines.push_back({rect, color});
}

// Tests the cells recorded by Build, including spaces inside a link. Changing corners through
// Characters does not move them. Where boxes overlap, the earlier link wins.
std::optional<std::string> TextLayout::LinkAt(glm::vec2 pointInBox) const {
    for (const TextLink& link : _links)
        for (const ScreenRect& box : link.boxes)
            if (box.Contains(pointInBox)) return link.id;
    return std::nullopt;
}

// Reads the current corners, so slant and later edits count, while underlines do not. The optional
// keeps the box origin out of the union until a real corner is found.
ScreenRect TextLayout::Bounds() const {
    std::optional<ScreenRect> bounds;
    for (const TextCharacter& c : _characters) {
        if (!c.visible) continue;
        for (const glm::vec2& corner : c.corners) {
            const ScreenRect point{corner.x, corner.y, 0, 0};
            bounds = bounds ? bounds->Union(point) : point;
        }
    }
    return bounds.value_or(ScreenRect{});
}

// Joins runs of neighbouring characters with the same atlas into one call and keeps text order, so
// alternating faces cost a call per switch.
void TextLayout::Draw(Renderer& renderer, glm::vec2 boxOrigin, float alpha) const {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const Sprite* batch = nullptr;
    const auto flush = [&] {
        if (!indices.empty()) renderer.DrawGeometry(batch, vertices, indices);
        vertices.clear();
        indices.clear();
    };
    for (const TextCharacter& c : _characters) {
        if (!c.visible || !c.atlas) continue;
        if (c.atlas.get() != batch) {
            // Must come before batch changes, since the collected quads belong to the old atlas.
            // The first time round there is nothing to draw yet.
            flush();
            batch = c.atlas.get();
        }
        // Indices count from the last flush, because the vertex list is emptied there.
        const int first = static_cast<int>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            Color color = c.colors[k];
            color.a *= alpha;
            vertices.push_back(Vertex{boxOrigin + c.corners[k], color, c.uv[k]});
        }
        // Two triangles share the diagonal from bottom-left to top-right, which depends on the
        // corner order set in Build.
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
    }
    flush();
    // Underlines are drawn over the glyphs, at the places Build gave them even if characters have
    // since been moved.
    for (const Underline& line : _underlines) {
        Color color = line.color;
        color.a *= alpha;
        renderer.FillRect(ScreenRect{boxOrigin.x + line.rect.x, boxOrigin.y + line.rect.y, line.rect.width,
                                     line.rect.height},
                          color);
    }
}

std::string TextLayout::Escape(std::string_view text) {
    return RichTextParser::Escape(text);
}

}  // namespace engine
