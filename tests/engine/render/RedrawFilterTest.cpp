/*
 * Draws scenes into a RedrawFilter, itself a Renderer, which hands a frame to the renderer behind
 * it only when the frame needs drawing. Most tests put a counting renderer behind it and compare
 * what arrived there with the answer of TakeDrawn. The last test puts a real offscreen renderer
 * there and compares pixels, because a partly redrawn picture must equal one drawn whole. A frame
 * runs from BeginFrame to EndFrame, and TakeDrawn is asked after it.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL_pixels.h>
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/OffscreenRenderer.h"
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
        // Cleared when a frame begins, not when it ends, so the last frame's calls can still be
        // read after EndFrame. A frame the filter holds back leaves the earlier calls in place.
        calls.clear();
    }
    void DrawGeometry(const engine::Sprite* sprite, std::span<const Vertex> vertices,
                      std::span<const int> indices) override {
        // Null for plain fills, which have no sprite. The image pointer serves only to tell
        // pictures apart and does not keep the image alive.
        calls.push_back({sprite ? sprite->image.get() : nullptr, vertices.size(), indices.size()});
    }
    // Clips leave no trace here, so the clip case is judged by the frame count and TakeDrawn
    // alone.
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

    // Sends the same commands as long as no field changes, so a frame that differs does so because
    // of the one thing the test altered.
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
    // Each entry starts from a fresh scene and alters one thing between the second and third
    // frames. The first entry alters nothing and is the control; the last leaves the scene alone
    // and only asks the filter for a redraw.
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
        // The control is recognised by its text, so renaming that entry means changing this line
        // too.
        const bool changed = std::string(what) != "nothing";
        EXPECT_EQ(filter.TakeDrawn(), changed);
        EXPECT_EQ(target.frames, changed ? 2 : 1);
        // Holds for the control as well: its calls are those of the first frame, the only one to
        // arrive. The size must be right before the entries are indexed below.
        ASSERT_EQ(target.calls.size(), 2u);
        // With the picture replaced, this pointer is the new image, so the frame passed on has to
        // carry the new one.
        EXPECT_EQ(target.calls[0].image, scene.sprite->image.get());
        EXPECT_EQ(target.calls[1].image, nullptr);
        // A filled rectangle arrives as two triangles of three indices.
        EXPECT_EQ(target.calls[1].indices, 6u);
    }
}

// What moves wholly outside the screen (a page of a carousel off to the side) shows no change; once
// it reaches the screen's edge it does.
TEST(RedrawFilter, AChangeWhollyOffTheScreenIsNoChange) {
    CountingRenderer target;
    RedrawFilter filter(target);
    const auto frame = [&](float left) {
        filter.BeginFrame({0, 0, 0, 1});
        filter.FillRect({left, 5, 10, 10}, {1, 0, 0, 1});
        filter.EndFrame();
        return filter.TakeDrawn();
    };
    // The rectangle spans -30 to -20 and is out of sight, yet the first frame is drawn because
    // there is none before it to match.
    ASSERT_TRUE(frame(-30));
    EXPECT_FALSE(frame(-25)) << "left of the screen";
    EXPECT_FALSE(frame(-12)) << "still left of the screen";
    // The rectangle is 10 wide, so at -12 it ends at -2, still out of sight, while at -9 it ends
    // at 1 and covers the first column.
    EXPECT_TRUE(frame(-9)) << "over the screen's left edge";
    // Now at 45 to 55 on a screen 40 wide, it is out of sight, but the column it covered before
    // has to be repainted. In the next frame it is outside both before and after, so nothing
    // changes.
    EXPECT_TRUE(frame(target.size.x + 5.0f)) << "from the screen to right of it";
    EXPECT_FALSE(frame(target.size.x + 8.0f)) << "right of the screen";
}

// Drawn straight through the renderer's own API, an overlay cannot be compared: each frame with
// one is passed on, the overlay drawn in its place, after what came before it.
TEST(RedrawFilter, AFrameDrawingNativelyIsAlwaysPassedOn) {
    CountingRenderer target;
    RedrawFilter filter(target);
    std::vector<size_t> drawnAfter;
    const auto frame = [&] {
        filter.BeginFrame({0, 0, 0, 1});
        filter.FillRect({1, 1, 3, 3}, {1, 0, 0, 1});
        // Notes how many calls the target had received when the overlay ran. BeginFrame clears
        // them, so 1 each time means that frame's fill was already there; a late or early overlay
        // would give another number.
        filter.DrawNative([&] { drawnAfter.push_back(target.calls.size()); });
        filter.EndFrame();
    };
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(filter.TakeDrawn());
    EXPECT_EQ(target.frames, 3);
    EXPECT_EQ(drawnAfter, (std::vector<size_t>{1, 1, 1}));
}

// A screen of everything the renderer draws in its own ways, with a small sprite that moves across
// the others: scaled and unscaled copies, translucent and opaque fills, turned triangles, a clip.
void DrawBusyScreen(Renderer& renderer, const engine::Sprite& art, glm::vec2 mover) {
    renderer.BeginFrame({0.1f, 0.1f, 0.2f, 1});
    // Covers the whole 64 by 48 screen, so every pixel has an opaque base beneath the later
    // drawing.
    renderer.FillRect({0, 0, 64, 48}, {0.3f, 0.2f, 0.1f, 1});
    const glm::vec2 scaled[4] = {{3.5f, 4}, {30, 4}, {30, 31.2f}, {3.5f, 31.2f}};
    renderer.DrawQuad(&art, scaled, {1, 0.8f, 0.9f, 1});
    const glm::vec2 turned[4] = {{40, 5}, {55, 12}, {48, 27}, {33, 20}};
    renderer.DrawQuad(&art, turned, {1, 1, 1, 0.7f});
    // Leaves x 10 to 50 and y 10 to 40 open, which cuts both ends off the band below and can cut
    // the moving sprite.
    renderer.PushClip({10, 10, 40, 30});
    renderer.FillRect({5, 20, 50, 10}, {0.2f, 0.9f, 0.4f, 0.5f});
    const glm::vec2 moving[4] = {mover, mover + glm::vec2(8, 0), mover + glm::vec2(8, 8),
                                 mover + glm::vec2(0, 8)};
    // Drawn last and at the picture's own 8 by 8 size, over the translucent band. When it moves
    // away, everything under its old place has to be rebuilt in the same order, or blending would
    // give other colours.
    renderer.DrawQuad(&art, moving, {1, 1, 1, 1});
    renderer.PopClip();
    renderer.EndFrame();
}

TEST(RedrawFilter, RedrawingTheChangedAreaDrawsTheSamePixelsAsAWholeFrame) {
    auto image = std::make_shared<engine::Image>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image->SetPixel(x, y, {x / 8.0f, y / 8.0f, (x ^ y) & 1 ? 1.0f : 0.2f, (x + y) % 3 ? 1.0f : 0.4f});
    const auto art = engine::Sprite::FromImage("art", image);
    // From its start at 14, 16 the sprite goes to a place overlapping the old one at fractional x,
    // to one cut by the clip's left and bottom edges, and to one clear of the old place and cut on
    // the right at 50.
    for (glm::vec2 to : {glm::vec2(20.5f, 18), glm::vec2(9, 9), glm::vec2(44, 14.5f)}) {
        SCOPED_TRACE(to.x);
        engine::OffscreenRenderer whole(64, 48, SDL_PIXELFORMAT_RGB888);
        DrawBusyScreen(whole, *art, to);
        engine::OffscreenRenderer kept(64, 48, SDL_PIXELFORMAT_RGB888);
        RedrawFilter filter(kept);
        DrawBusyScreen(filter, *art, {14, 16});
        // The second frame differs only in the sprite's place. The kept picture must lose the
        // sprite at its old place and gain it at the new one, to match the frame drawn whole.
        DrawBusyScreen(filter, *art, to);
        ASSERT_TRUE(filter.TakeDrawn());
        EXPECT_TRUE(kept.ReadImage().Bytes() == whole.ReadImage().Bytes());
    }
}

}  // namespace
