/*
 * Lists the texts and boxes of the screen's canvases in drawing order, then looks for layout
 * faults among the texts. Survey's constructor sorts the layers and walks each canvas from parent
 * to child, narrowing the clip at masks, while Note keeps what is visible. Faults then reads that
 * list, where a higher index means drawn later; the search for a backdrop, the search for covering
 * boxes and the pairing of texts rest on that order. The list holds plain pointers into the scene,
 * so a Survey serves one call and is dropped.
 */
#include "support/ScreenTextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::ScreenRect;

// Glyphs may reach a little past their advance; so may a rounding of the layout.
constexpr float kSlack = 1.5f;
// Below this a text or a box counts as faded out, above it as opaque.
constexpr float kFadedAlpha = 0.05f;
constexpr float kOpaqueAlpha = 0.99f;
// Spans -1e6 to 1e6 both ways, so the first mask can be intersected like a nested one.
constexpr ScreenRect kUnclipped{-1e6f, -1e6f, 2e6f, 2e6f};

// An overlap of kSlack or less in either direction counts as none. With a from 0 to 100 and b
// starting at 99, the shared width is 1, below 1.5, so nothing is returned. A larger overlap is
// returned whole, without taking the slack off.
std::optional<ScreenRect> Intersection(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width),
                top = std::min(a.y + a.height, b.y + b.height);
    if (right - left <= kSlack || top - bottom <= kSlack) return std::nullopt;
    return ScreenRect{left, bottom, right - left, top - bottom};
}

bool Covers(const ScreenRect& outer, const ScreenRect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Encodes by the size of the code point, six bits to a continuation byte. U+00E9 takes the
// two-byte branch: 0xC0 | 3 is 0xC3, and 0x80 | 0x29 is 0xA9.
std::string Utf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Climbs from the object to its root and puts each parent in front, giving for example
// "Canvas/Panel/Label".
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.transform().Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

// Line breaks become spaces so that a quoted text keeps its fault on one line.
std::string Flat(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Below this a box over the whole screen does not dim what lies behind it.
constexpr float kBackdropAlpha = 0.3f;

// A text or a box, in the order the frame draws them.
struct Drawn {
    // Note sets exactly one of these two pointers, and readers tell a text from a box by which one
    // is not null.
    engine::ui::Text* text = nullptr;
    engine::ui::Image* box = nullptr;
    // What shows of it: its glyphs, or the box, inside the masks above.
    ScreenRect shown;
    float alpha = 1.0f;
    // A box that hides what lies under it.
    bool opaque = false;
};

class Survey {
public:
    explicit Survey(engine::Engine& engine) : _screen{0, 0, 0, 0} {
        const glm::ivec2 size = engine.Render().ScreenSize();
        _screen = ScreenRect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        std::vector<engine::ScreenLayer*> layers = engine.Render().ScreenLayers();
        // Lower orders come first, as they are drawn first. The sort is stable so that layers of
        // equal order keep the sequence the render system gave them.
        std::stable_sort(layers.begin(), layers.end(), [](engine::ScreenLayer* a, engine::ScreenLayer* b) {
            return a->SortingOrder() < b->SortingOrder();
        });
        for (engine::ScreenLayer* layer : layers) {
            auto* canvas = dynamic_cast<engine::ui::Canvas*>(layer);
            if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsLayer()) continue;
            // Fitted before the walk, which reads screen bounds that depend on the canvas's size.
            canvas->FitToScreen();
            Walk(canvas->gameObject(), canvas->gameObject(), kUnclipped);
        }
    }

    std::vector<std::string> Faults() {
        std::vector<std::string> faults;
        // What lies behind the last backdrop (a popup's dimmer, an end panel's shade) belongs to the
        // screens behind; each is read when it is on top.
        size_t first = 0;
        // The last match wins: with a full-screen box at index 4, reading starts at 5 and texts 0
        // to 3 are passed over. The box need not be opaque; an alpha of 0.3 is enough.
        for (size_t i = 0; i < _drawn.size(); ++i)
            if (_drawn[i].box && Covers(_drawn[i].shown, _screen) && _drawn[i].alpha >= kBackdropAlpha)
                first = i + 1;
        std::vector<size_t> shown;
        for (size_t i = first; i < _drawn.size(); ++i) {
            if (!_drawn[i].text) continue;
            engine::ui::Text& text = *_drawn[i].text;
            // A covered text gets this one fault and is left out of the checks below and of the
            // overlap pairs.
            if (const Drawn* cover = CoverAfter(i)) {
                faults.push_back(
                    fmt::format("{} is covered by the box {}", Name(text), PathOf(cover->box->gameObject())));
                continue;
            }
            shown.push_back(i);
            CheckBox(text, faults);
            CheckWords(text, faults);
            if (!Covers(_screen, _drawn[i].shown))
                faults.push_back(fmt::format("{} runs past the screen's edge", Name(text)));
        }
        // Starting b after a compares a pair once and keeps a text from being compared with
        // itself.
        for (size_t a = 0; a < shown.size(); ++a) {
            for (size_t b = a + 1; b < shown.size(); ++b) {
                const auto overlap = Intersection(_drawn[shown[a]].shown, _drawn[shown[b]].shown);
                if (overlap)
                    faults.push_back(fmt::format("{} overlaps {}", Name(*_drawn[shown[a]].text),
                                                 Name(*_drawn[shown[b]].text)));
            }
        }
        return faults;
    }

private:
    // The clip is passed by value, so a mask narrows it for its own subtree while siblings keep
    // the wider one.
    void Walk(engine::GameObject& object, const engine::GameObject& layer, ScreenRect clip) {
        if (!object.ActiveSelf()) return;
        // A nested canvas that is a layer of its own has its own place in the drawing order, so
        // the constructor's loop handles it instead of this walk.
        if (&object != &layer)
            for (const engine::ui::Canvas* canvas : object.GetComponents<engine::ui::Canvas>())
                if (canvas->Enabled() && canvas->IsLayer()) return;
        const float groupAlpha = engine::ui::CanvasGroup::AlphaAt(object);
        // An object's own graphics are noted before its children's, which puts the children on top
        // in the list.
        for (engine::ui::Graphic* graphic : object.GetComponents<engine::ui::Graphic>())
            if (graphic->Enabled()) Note(*graphic, groupAlpha, clip);
        const auto* mask = object.GetComponent<engine::ui::RectMask>();
        const auto* rect = object.GetComponent<engine::ui::RectTransform>();
        // Applied after the object's own graphics were noted, so the mask clips the children
        // alone. When nothing of the mask's area is left, the whole subtree is skipped.
        if (mask && mask->Enabled() && rect) {
            const auto inside = Intersection(clip, rect->ScreenBounds());
            if (!inside) return;
            clip = *inside;
        }
        engine::Transform& t = object.transform();
        for (size_t i = 0; i < t.ChildCount(); ++i) Walk(t.GetChild(i).gameObject(), layer, clip);
    }

    void Note(engine::ui::Graphic& graphic, float groupAlpha, const ScreenRect& clip) {
        // The two alphas multiply: a colour at 0.5 in a group at 0.08 gives 0.04, which is below
        // kFadedAlpha and drops the graphic.
        const float alpha = graphic.GetColor().a * groupAlpha;
        if (auto* text = dynamic_cast<engine::ui::Text*>(&graphic)) {
            if (alpha < kFadedAlpha || text->GetText().empty() || !HasGlyphs(*text)) return;
            const auto shown = Intersection(clip, text->ScreenBounds());
            // The screen only decides whether the text is noted; the stored rectangle is not cut
            // to it, or Faults could not see a text running past the edge.
            if (shown && Intersection(*shown, _screen)) _drawn.push_back({text, nullptr, *shown, alpha});
            return;
        }
        // A flat box, upright and fully drawn, hides what lies under it; a picture may be see-through.
        auto* image = dynamic_cast<engine::ui::Image*>(&graphic);
        const engine::ui::RectTransform* rect = graphic.Rect();
        if (!image || !rect || alpha < kFadedAlpha) return;
        const auto corners = rect->WorldCorners();
        // Corners 0 and 1 must share a height and corners 0 and 3 a side. A rotated box is
        // dropped, since its screen bounds are larger than the area it really covers.
        if (std::abs(corners[0].y - corners[1].y) > kSlack || std::abs(corners[0].x - corners[3].x) > kSlack)
            return;
        const bool opaque =
            !image->GetSprite() && alpha >= kOpaqueAlpha &&
            (image->GetType() == engine::ui::Image::Type::Simple || image->FillAmount() >= 1.0f);
        // Boxes that are not opaque are kept as well, because Faults looks among them for a
        // translucent backdrop.
        if (const auto shown = Intersection(clip, rect->ScreenBounds()))
            _drawn.push_back({nullptr, image, *shown, alpha, opaque});
    }

    static bool HasGlyphs(engine::ui::Text& text) {
        const auto& characters = text.Layout().Characters();
        return std::any_of(characters.begin(), characters.end(),
                           [](const engine::TextCharacter& c) { return c.visible; });
    }

    // The first opaque box drawn over any part of the text.
    const Drawn* CoverAfter(size_t index) const {
        // Boxes before the index lie beneath the text and cannot cover it. A partial overlap
        // beyond the slack is enough.
        for (size_t i = index + 1; i < _drawn.size(); ++i)
            if (_drawn[i].opaque && Intersection(_drawn[i].shown, _drawn[index].shown)) return &_drawn[i];
        return nullptr;
    }

    static void CheckBox(engine::ui::Text& text, std::vector<std::string>& faults) {
        const glm::vec2 box = text.Rect()->Size();
        const ScreenRect used = text.Layout().Bounds();
        // The used bounds are measured from the box's own corner at 0, 0. In a box 100 wide,
        // glyphs reaching 101 pass and glyphs reaching 102 do not, as the limit is 101.5.
        if (used.x >= -kSlack && used.y >= -kSlack && used.x + used.width <= box.x + kSlack &&
            used.y + used.height <= box.y + kSlack)
            return;
        faults.push_back(fmt::format("{} does not fit its box: it needs {:.0f} x {:.0f} of {:.0f} x {:.0f}",
                                     Name(text), used.width, used.height, box.x, box.y));
    }

    static void CheckWords(engine::ui::Text& text, std::vector<std::string>& faults) {
        const auto& characters = text.Layout().Characters();
        const auto inWord = [](const engine::TextCharacter& c) {
            return c.character != ' ' && c.character != '\t' && c.character != '\n';
        };
        // Looks for two neighbouring word characters on different lines, then widens both ways to
        // the whole word. With "Hello" broken after "Hel", i is 3, start goes from 2 to 0 and end
        // from 3 to 4. Punctuation counts as part of a word, so a break after a hyphen is reported
        // too.
        for (size_t i = 1; i < characters.size(); ++i) {
            if (!inWord(characters[i - 1]) || !inWord(characters[i]) ||
                characters[i - 1].line == characters[i].line)
                continue;
            size_t start = i - 1, end = i;
            while (start > 0 && inWord(characters[start - 1])) --start;
            while (end + 1 < characters.size() && inWord(characters[end + 1])) ++end;
            std::u32string word;
            for (size_t k = start; k <= end; ++k) word += characters[k].character;
            faults.push_back(fmt::format("{} breaks the word \"{}\" across lines", Name(text), Utf8(word)));
            // One broken word is enough for a text; later ones are not listed.
            return;
        }
    }

    static std::string Name(engine::ui::Text& text) {
        return fmt::format("the text \"{}\" ({})", Flat(text.GetText()), PathOf(text.gameObject()));
    }

    ScreenRect _screen;
    std::vector<Drawn> _drawn;
};

}  // namespace

std::vector<std::string> ScreenTextLayout::Faults(engine::Engine& engine) {
    return Survey(engine).Faults();
}
