#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A text in the object's rectangle, laid out by TextLayout in the rectangle's local units and
// drawn through the objects' scales and rotations. Rich-text tags apply unless switched off; texts
// from outside (player names) go through TextLayout::Escape first.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return _settings.bold; }
    void SetBold(bool bold);
    TextAnchor Alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor alignment);
    bool RichText() const { return _settings.richText; }
    void SetRichText(bool richText);
    bool WordWrap() const { return _settings.wordWrap; }
    void SetWordWrap(bool wrap);
    bool AutoSize() const { return _settings.autoSize; }
    // Shrinks or grows the font between the two sizes so the text fits its rectangle.
    void SetAutoSize(bool autoSize, float minSize = 10, float maxSize = 72);
    void SetColor(Color color) override;

    // The laid-out characters, rebuilt when the text, a setting or the rectangle's size changed.
    // They may be changed; the changes are drawn until the next rebuild.
    TextLayout& Layout();
    // Rebuilds now, throwing away changes made to the characters.
    TextLayout& ForceMeshUpdate();
    // Bounds of the visible characters in screen pixels.
    ScreenRect ScreenBounds();
    // The id of the link under a screen point, if any.
    std::optional<std::string> LinkAt(glm::vec2 screenPoint);

    void Draw(Renderer& renderer, float groupAlpha) override;

private:
    void Changed() { _dirty = true; }

    std::string _text;
    TextSettings _settings;
    TextLayout _layout;
    bool _dirty = true;
    glm::vec2 _builtSize{-1.0f};
};

}  // namespace engine::ui
