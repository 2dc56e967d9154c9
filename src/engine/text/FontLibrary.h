#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontMetrics {
    // Pixels above the baseline.
    float ascent = 0;
    // Pixels below the baseline, positive.
    float descent = 0;
    // From one baseline to the next.
    float lineHeight = 0;
};

struct GlyphBitmap {
    // The glyph's region in its atlas; empty for a glyph with nothing to draw.
    PixelRect region;
    // The region's bottom-left corner from the pen position on the baseline, pixels, y up.
    glm::vec2 offset{0.0f};
};

// The game's fonts (DejaVu Sans regular and bold), opened lazily per pixel size. Glyphs are drawn
// into one atlas per font and size; an atlas that gains glyphs becomes a new image, so sprites
// handed out before stay valid.
class FontLibrary {
public:
    static FontLibrary& Shared();
    ~FontLibrary();

    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 512;

    // Zeros when the font cannot be opened.
    FontMetrics Metrics(bool bold, int size);
    float Advance(bool bold, int size, char32_t character);
    // Draws the glyphs of the characters not yet in the atlas and returns the atlas.
    std::shared_ptr<const Sprite> Prepare(bool bold, int size, std::u32string_view characters);
    // A glyph that Prepare has drawn; null otherwise.
    const GlyphBitmap* Bitmap(bool bold, int size, char32_t character);

    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

private:
    struct Face {
        TTF_Font* font = nullptr;
        FontMetrics metrics;
        std::unordered_map<char32_t, float> advances;
        std::unordered_map<char32_t, GlyphBitmap> glyphs;
        std::shared_ptr<const Sprite> atlas;
        // Shelf packing: where the next glyph goes.
        int cursorX = 0, cursorY = 0, rowHeight = 0;
    };
    struct Pending {
        char32_t character;
        Image pixels;
        glm::vec2 offset;
    };

    FontLibrary() = default;
    Face& FaceFor(bool bold, int size);
    // The font file's bytes, read on first use; every size opens from them, not from the disk.
    const std::string& FileFor(bool bold);
    Pending Rasterize(Face& face, char32_t character) const;
    void AddToAtlas(Face& face, int size, bool bold, std::vector<Pending>& pending);

    static constexpr int kAtlasWidth = 512;
    static constexpr int kPadding = 1;

    std::map<std::pair<bool, int>, Face> _faces;
    std::map<bool, std::string> _files;
    bool _ttfStarted = false;
};

}  // namespace engine
