#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Image;
struct UprightQuad;

// Draws through an SDL renderer (a window's or a software one). Textures are made once per sprite
// image and dropped when the image is gone; blending is plain alpha. On a software renderer, upright
// opaque flat quads are filled as rectangles without blending, which draws the same pixels faster,
// and upright textured quads are copied as blocks of texels.
class SdlRenderer : public Renderer {
public:
    // Does not take ownership of the SDL renderer. A frame's end does not show it in a window: its
    // owner presents it.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    glm::ivec2 OutputSize() const override;
    void BeginFrame(const Color& clear) override;
    void DrawGeometry(const Sprite* sprite, std::span<const Vertex> vertices,
                      std::span<const int> indices) override;
    void PushClip(const ScreenRect& rect) override;
    void PopClip() override;
    void EndFrame() override;

protected:
    SDL_Renderer* Native() const { return _renderer; }
    // Before the SDL renderer itself is destroyed.
    void ReleaseTextures();

private:
    struct CachedTexture {
        std::weak_ptr<const Image> image;
        SDL_Texture* texture = nullptr;
    };

    SDL_Texture* TextureFor(const std::shared_ptr<const Image>& image);
    void DropExpiredTextures();
    void ApplyClip();
    void DrawTriangles(SDL_Texture* texture, std::span<const int> indices);
    void DrawRectangle(SDL_Texture* texture, const UprightQuad& quad);

    SDL_Renderer* _renderer;
    bool _software = false;
    std::unordered_map<const Image*, CachedTexture> _textures;
    std::vector<ScreenRect> _clips;
    // The vertices being drawn, in SDL's pixels; kept to reuse the memory.
    std::vector<SDL_Vertex> _points;
};

}  // namespace engine
