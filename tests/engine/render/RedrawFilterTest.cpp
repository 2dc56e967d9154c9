#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/RedrawFilter.h"
#include "engine/render/Sprite.h"

using engine::Color;
using engine::RedrawFilter;
using engine::Renderer;
using engine::Vertex;

namespace {

// Counts the frames that reach it and keeps what the last one drew.
class CountingRenderer final : public Renderer {
public:
    glm::ivec2 OutputSize() const override { return size; }
    void BeginFrame(const Color&) override {
        ++frames;
        calls.clear();
    }
    void DrawGeometry(const engine::Sprite* sprite, std::span<const Vertex> vertices,
                      std::span<const int> indices) override {
        calls.push_back({sprite ? sprite->image.get() : nullptr, vertices.size(), indices.size()});
    }
    void PushClip(const engine::ScreenRect&) override {}
    void PopClip() override {}
    void EndFrame() override {}

    struct Call {
        const engine::Image* image;
        size_t vertices, indices;
    };
    glm::ivec2 size{40, 30};
    int frames = 0;
    std::vector<Call> calls;
};

// What the scene draws each frame; the test changes one thing at a time.
struct Scene {
    Color clear{0, 0, 0, 1};
    Color tint{1, 1, 1, 1};
    float left = 2;
    std::shared_ptr<engine::Sprite> sprite =
        engine::Sprite::FromImage("a", std::make_shared<engine::Image>(2, 2));
    bool clipped = false;

    void Draw(Renderer& renderer) const {
        renderer.BeginFrame(clear);
        if (clipped) renderer.PushClip({0, 0, 10, 10});
        const glm::vec2 corners[4] = {{left, 2}, {8, 2}, {8, 8}, {left, 8}};
        renderer.DrawQuad(sprite.get(), corners, tint);
        renderer.FillRect({1, 1, 3, 3}, {1, 0, 0, 1});
        if (clipped) renderer.PopClip();
        renderer.EndFrame();
    }
};

TEST(RedrawFilter, PassesAFrameOnOnlyWhenItChangedOrARedrawWasAsked) {
    const std::vector<std::pair<const char*, std::function<void(Scene&, RedrawFilter&)>>> changes = {
        {"nothing", [](Scene&, RedrawFilter&) {}},
        {"a corner", [](Scene& s, RedrawFilter&) { s.left = 2.5f; }},
        {"a tint", [](Scene& s, RedrawFilter&) { s.tint.a = 0.5f; }},
        {"the clear colour", [](Scene& s, RedrawFilter&) { s.clear.r = 0.1f; }},
        {"a clip", [](Scene& s, RedrawFilter&) { s.clipped = true; }},
        {"the sprite's picture",
         [](Scene& s, RedrawFilter&) { s.sprite->image = std::make_shared<engine::Image>(2, 2); }},
        {"the sprite's region", [](Scene& s, RedrawFilter&) { s.sprite->region.width = 1; }},
        {"a redraw asked for", [](Scene&, RedrawFilter& f) { f.RequestRedraw(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        CountingRenderer target;
        RedrawFilter filter(target);
        Scene scene;
        scene.Draw(filter);
        ASSERT_TRUE(filter.TakeDrawn()) << "the first frame";
        scene.Draw(filter);
        EXPECT_FALSE(filter.TakeDrawn()) << "the same frame again";
        change(scene, filter);
        scene.Draw(filter);
        const bool changed = std::string(what) != "nothing";
        EXPECT_EQ(filter.TakeDrawn(), changed);
        EXPECT_EQ(target.frames, changed ? 2 : 1);
        ASSERT_EQ(target.calls.size(), 2u);
        EXPECT_EQ(target.calls[0].image, scene.sprite->image.get());
        EXPECT_EQ(target.calls[1].image, nullptr);
        EXPECT_EQ(target.calls[1].indices, 6u);
    }
}

}  // namespace
