/*
 * Opens fonts on demand and packs their glyphs into one growing atlas per weight and size. Every
 * request goes through FaceFor, which finds or creates the cached state for that pair. Prepare
 * rasterises the characters not seen before and has them added to the atlas in one go; Bitmap then
 * only looks up what Prepare recorded, so Prepare has to come first for the same weight and size.
 * Places in an atlas do not move, so glyph regions found earlier also fit later atlases.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/Log.h"

namespace engine {

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

// Fonts must close before TTF_Quit, and before _files is destroyed, because they read from its
// bytes.
FontLibrary::~FontLibrary() {
    for (auto& [key, face] : _faces)
        if (face.font) TTF_CloseFont(face.font);
    if (_ttfStarted) TTF_Quit();
}

FontLibrary::Face& FontLibrary::FaceFor(bool bold, int size) {
    // Sizes outside the limits share the face of the nearest limit, so 0 and 1 give the same one.
    size = std::clamp(size, kMinSize, kMaxSize);
    auto found = _faces.find({bold, size});
    if (found != _faces.end()) return found->second;
    // The entry is stored before anything can fail. A face that could not be opened therefore
    // stays cached with a null font, and its error is logged once, not on every call. References
    // into the map stay valid as other faces are added.
    Face& face = _faces[{bold, size}];
    if (!_ttfStarted) {
        if (TTF_Init() != 0) {
            Log::Error(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
            return face;
        }
        _ttfStarted = true;
    }
    const char* path = bold ? kBoldPath : kRegularPath;
    const std::string& file = FileFor(bold);
    if (file.empty()) {
        Log::Error(fmt::format("Font {} cannot be opened: it cannot be read", path));
        return face;
    }
    // SDL reads straight from the bytes without copying them, so they must outlive the font;
    // _files keeps them. The argument 1 lets SDL_ttf close the stream itself.
    face.font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, size);
    if (!face.font) {
        Log::Error(fmt::format("Font {} cannot be opened: {}", path, TTF_GetError()));
        return face;
    }
    // SDL_ttf gives the descent as a negative number; FontMetrics wants it positive.
    face.metrics = FontMetrics{static_cast<float>(TTF_FontAscent(face.font)),
                               static_cast<float>(-TTF_FontDescent(face.font)),
                               static_cast<float>(TTF_FontLineSkip(face.font))};
    return face;
}

const std::string& FontLibrary::FileFor(bool bold) {
    // A failed read leaves an empty string in the map, so the disk is not tried again.
    auto [found, added] = _files.try_emplace(bold);
    if (added) {
        std::ifstream in(bold ? kBoldPath : kRegularPath, std::ios::binary | std::ios::ate);
        std::string& bytes = found->second;
        // The file was opened at its end, so the position is its size.
        if (in) bytes.resize(static_cast<size_t>(in.tellg()));
        if (!in.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
    }
    return found->second;
}

FontMetrics FontLibrary::Metrics(bool bold, int size) {
    return FaceFor(bold, size).metrics;
}

float FontLibrary::Advance(bool bold, int size, char32_t character) {
    Face& face = FaceFor(bold, size);
    if (!face.font) return 0;
    auto found = face.advances.find(character);
    if (found != face.advances.end()) return found->second;
    int advance = 0;
    if (TTF_GlyphMetrics32(face.font, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        advance = 0;
    // A failed lookup is cached too, as an advance of 0.
    face.advances[character] = static_cast<float>(advance);
    return static_cast<float>(advance);
}

// On failure the returned pixels are empty, which Prepare treats like a glyph without ink.
FontLibrary::Pending FontLibrary::Rasterize(Face& face, char32_t character) const {
    Pending pending{character, Image(), glm::vec2(0.0f)};
    int minX = 0;
    TTF_GlyphMetrics32(face.font, character, &minX, nullptr, nullptr, nullptr, nullptr);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, character, SDL_Color{255, 255, 255, 255});
    if (!rendered) return pending;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    // These starting values are inverted, so if no pixel has any alpha, right stays below left and
    // the crop is skipped.
    if (!rgba) return pending;
    // Crop to the inked pixels.
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (pixels[y * rgba->pitch + x * 4 + 3] > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right >= left) {
        pending.pixels = Image(right - left + 1, bottom - top + 1);
        for (int y = top; y <= bottom; ++y)
            std::memcpy(
                pending.pixels.Bytes().data() + static_cast<size_t>(y - top) * pending.pixels.Width() * 4,
                pixels + y * rgba->pitch + left * 4, static_cast<size_t>(pending.pixels.Width()) * 4);
        // The surface starts at the pen (moved right when the glyph reaches left of it); its
        // ascent row is the baseline.
        const int penColumn = std::max(0, -minX);
        // With minX -2 the pen is at column 2, so ink from column 0 gets x offset -2. With ascent
        // 20, ink ending in row 19 gets y offset 0 and sits on the baseline; ending in row 23
        // gives -4, below it.
        pending.offset = glm::vec2(left - penColumn, face.metrics.ascent - (bottom + 1));
    }
    SDL_FreeSurface(rgba);
    return pending;
}

void FontLibrary::AddToAtlas(Face& face, int size, bool bold, std::vector<Pending>& pending) {
    // Stays valid until face.atlas is replaced at the end, as the face still shares ownership of
    // the old sprite.
    const Image* old = face.atlas ? face.atlas->image.get() : nullptr;
    int height = old ? old->Height() : 0;
    // Place every glyph first, to know how tall the new image must be.
    std::vector<PixelRect> places;
    for (const Pending& glyph : pending) {
        const int width = glyph.pixels.Width(), glyphHeight = glyph.pixels.Height();
        // At cursorX 500 a glyph 11 wide still fits, since 500 + 11 + 1 is 512; one 12 wide starts
        // a new row below the tallest glyph of this one.
        if (face.cursorX + width + kPadding > kAtlasWidth) {
            face.cursorX = 0;
            face.cursorY += face.rowHeight + kPadding;
            face.rowHeight = 0;
        }
        places.push_back(PixelRect{face.cursorX, face.cursorY, width, glyphHeight});
        face.cursorX += width + kPadding;
        face.rowHeight = std::max(face.rowHeight, glyphHeight);
    }
    // Doubling keeps reallocations rare: without an atlas yet, 100 needed rows take the height
    // from 0 to 64 to 128.
    const int needed = face.cursorY + face.rowHeight;
    while (height < needed) height = std::max(64, height * 2);
    auto image = std::make_shared<Image>(kAtlasWidth, height);
    // One copy is enough because the width is the same for every atlas, so old rows keep their
    // byte offsets.
    if (old) std::memcpy(image->Bytes().data(), old->Bytes().data(), old->Bytes().size());
    for (size_t i = 0; i < pending.size(); ++i) {
        const Image& pixels = pending[i].pixels;
        const PixelRect& place = places[i];
        for (int y = 0; y < place.height; ++y)
            std::memcpy(
                image->Bytes().data() + (static_cast<size_t>(place.y + y) * kAtlasWidth + place.x) * 4,
                pixels.Bytes().data() + static_cast<size_t>(y) * pixels.Width() * 4,
                static_cast<size_t>(pixels.Width()) * 4);
        face.glyphs[pending[i].character] = GlyphBitmap{place, pending[i].offset};
    }
    face.atlas =
        Sprite::FromImage(fmt::format("DejaVuSans{} {}", bold ? "-Bold" : "", size), std::move(image));
}

// Returns null when the font could not be opened or when no character so far had anything to draw.
std::shared_ptr<const Sprite> FontLibrary::Prepare(bool bold, int size, std::u32string_view characters) {
    Face& face = FaceFor(bold, size);
    if (!face.font) return nullptr;
    std::vector<Pending> drawn;
    for (char32_t character : characters) {
        if (face.glyphs.contains(character) || std::any_of(drawn.begin(), drawn.end(), [&](const Pending& p) {
                return p.character == character;
            }))
            continue;
        // Control characters (line breaks) have nothing to draw.
        Pending glyph =
            character < 0x20 ? Pending{character, Image(), glm::vec2(0.0f)} : Rasterize(face, character);
        // Blank glyphs are recorded with an empty region, so they are not rasterised again and
        // Bitmap can tell them from unprepared ones.
        if (glyph.pixels.IsEmpty())
            face.glyphs[character] = GlyphBitmap{};
        else
            drawn.push_back(std::move(glyph));
    }
    // Building a new image once per call, not per glyph, makes it cheaper to pass a whole text at
    // once.
    if (!drawn.empty()) AddToAtlas(face, size, bold, drawn);
    return face.atlas;
}

const GlyphBitmap* FontLibrary::Bitmap(bool bold, int size, char32_t character) {
    Face& face = FaceFor(bold, size);
    auto found = face.glyphs.find(character);
    return found == face.glyphs.end() ? nullptr : &found->second;
}

}  // namespace engine
