#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Image;
struct UprightQuad;

// Draws through an SDL renderer (a window's or a software one). Textures are made once per sprite
// image and dropped when the image is gone; blending is plain alpha. On a software renderer, upright
// opaque flat quads are filled as rectangles without blending, which draws the same pixels faster,
// and upright textured quads are copied as blocks of texels, scaled beforehand to the size drawn.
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
    // A software renderer draws into memory that it keeps.
    bool KeepsItsPixels() const override { return _software; }
    void BeginArea(const Color& clear, const ScreenRect& area) override;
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
    void ApplyClip();
    void DrawTriangles(SDL_Texture* texture, std::span<const int> indices);
    void DrawRectangle(const std::shared_ptr<const Image>& image, SDL_Texture* texture,
                       const UprightQuad& quad);

    SDL_Renderer* _renderer;
    bool _software = false;
    SdlTextureCache _textures;
    std::vector<ScreenRect> _clips;
    // The vertices being drawn, in SDL's pixels; kept to reuse the memory.
    std::vector<SDL_Vertex> _points;
};

}  // namespace engine
