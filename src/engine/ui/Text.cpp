/*
 * Keeps a text and its settings and lays them out on demand. The setters just mark the layout
 * stale, so several changes in a row cost one build, made when Layout() is next called. Drawing,
 * screen bounds and link lookup all go through Layout(). Its positions count from the corner of
 * the rectangle, so those methods add or subtract that corner.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TransformedRenderer.h"

namespace engine::ui {

// An equal text returns before anything is marked, so changes made to the laid-out characters
// survive it. The other setters mark the layout even when the value stays the same.
void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    _settings.fontSize = size;
    Changed();
}

void Text::SetBold(bool bold) {
    _settings.bold = bold;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    _settings.alignment = alignment;
    Changed();
}

void Text::SetRichText(bool richText) {
    _settings.richText = richText;
    Changed();
}

void Text::SetWordWrap(bool wrap) {
    _settings.wordWrap = wrap;
    Changed();
}

void Text::SetAutoSize(bool autoSize, float minSize, float maxSize) {
    _settings.autoSize = autoSize;
    _settings.fontSizeMin = minSize;
    _settings.fontSizeMax = maxSize;
    Changed();
}

void Text::SetColor(Color color) {
    Graphic::SetColor(color);
    Changed();
}

TextLayout& Text::Layout() {
    const RectTransform* rect = Rect();
    const glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
    // A resize does not pass through Changed(), so it is noticed here by comparing sizes.
    if (_dirty || size != _builtSize) {
        // The colour becomes part of the build, which is why SetColor has to mark the layout
        // stale.
        _settings.color = GetColor();
        _layout = TextLayout::Build(_text, _settings, size);
        _builtSize = size;
        _dirty = false;
    }
    return _layout;
}

TextLayout& Text::ForceMeshUpdate() {
    Changed();
    return Layout();
}

ScreenRect Text::ScreenBounds() {
    const RectTransform* rect = Rect();
    if (!rect) return {};
    const ScreenRect box = rect->Rect();
    const ScreenRect bounds = Layout().Bounds();
    const glm::mat4 toScreen = rect->LocalToScreenMatrix();
    glm::vec2 low(INFINITY), high(-INFINITY);
    // A rotation can make any corner the outermost one, so all four are mapped: a 100 by 20 box
    // turned by 90 degrees gives bounds of 20 by 100.
    for (glm::vec2 corner :
         {glm::vec2(bounds.x, bounds.y), glm::vec2(bounds.x + bounds.width, bounds.y + bounds.height),
          glm::vec2(bounds.x + bounds.width, bounds.y), glm::vec2(bounds.x, bounds.y + bounds.height)}) {
        const glm::vec2 screen(toScreen * glm::vec4(corner + glm::vec2(box.x, box.y), 0.0f, 1.0f));
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<std::string> Text::LinkAt(glm::vec2 screenPoint) {
    const RectTransform* rect = Rect();
    if (!rect) return std::nullopt;
    const ScreenRect box = rect->Rect();
    // With box.x at -50, a local x of 10 becomes 60 in the layout.
    return Layout().LinkAt(rect->ScreenToLocalPoint(screenPoint) - glm::vec2(box.x, box.y));
}

void Text::Draw(Renderer& renderer, float groupAlpha) {
    const RectTransform* rect = Rect();
    if (!rect || _text.empty()) return;
    const TextLayout& layout = Layout();
    const ScreenRect box = rect->Rect();
    TransformedRenderer local(renderer, rect->LocalToScreenMatrix());
    layout.Draw(local, {box.x, box.y}, groupAlpha);
}

}  // namespace engine::ui
