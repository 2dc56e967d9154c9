#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextSettings {
    float fontSize = 36;
    bool bold = false;
    Color color{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wordWrap = true;
    bool autoSize = false;
    float fontSizeMin = 10;
    float fontSizeMax = 72;
    float lineSpacing = 1;
};

struct TextCharacter {
    char32_t character;
    // Byte offset of the character in the text given to Build.
    int sourceIndex;
    // The line it was laid out on, from 0 at the top.
    int line;
    // Bottom-left, bottom-right, top-right, top-left; box space: origin at the box's bottom-left, pixels.
    glm::vec2 corners[4];
    glm::vec2 uv[4];
    Color colors[4];
    std::shared_ptr<const Sprite> atlas;
    // False for spaces and anything else without a glyph to draw.
    bool visible;
    int linkIndex = -1;
    // Per corner, along the box's forward axis (bent texts); drawing ignores it.
    float depth[4] = {0, 0, 0, 0};
};

struct TextLink {
    std::string id;
    // One box per line the link covers, box space.
    std::vector<ScreenRect> boxes;
};

// A text laid out in a box: one quad per character, ready to draw or to change and draw back.
// Rich-text tags: <color=#RRGGBB[AA]> or <color=name>, <b>, <size=N>, <u>, <link="id">, <mspace=N>,
// each closed by </tag>; anything else in angle brackets stays as text.
class TextLayout {
public:
    static TextLayout Build(std::string_view text, const TextSettings& settings, glm::vec2 boxSize);

    // May be changed and drawn back.
    std::vector<TextCharacter>& Characters() { return _characters; }
    const std::vector<TextCharacter>& Characters() const { return _characters; }
    const std::vector<TextLink>& Links() const { return _links; }
    std::optional<std::string> LinkAt(glm::vec2 pointInBox) const;
    // Tight bounds of the visible characters, box space.
    ScreenRect Bounds() const;
    // After auto-size.
    float FontSizeUsed() const { return _fontSizeUsed; }
    // boxOrigin: screen pixels of the box's bottom-left corner.
    void Draw(Renderer& renderer, glm::vec2 boxOrigin, float alpha = 1.0f) const;
    // So that names from other players never become tags.
    static std::string Escape(std::string_view text);

private:
    struct Underline {
        ScreenRect rect;
        Color color;
    };

    // Joins the underline of the character before when it runs on in the same colour.
    void AddUnderline(const ScreenRect& cell, float baseline, float size, const Color& color);

    std::vector<TextCharacter> _characters;
    std::vector<TextLink> _links;
    std::vector<Underline> _underlines;
    float _fontSizeUsed = 0;
};

}  // namespace engine
