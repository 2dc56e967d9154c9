/*
 * Renders a small scene offscreen and reads single pixels to prove what two cameras draw. The main
 * camera skips the "Preview" layer, while a disabled inset camera sees just that layer and draws
 * inside a UI image. The app is stepped once before the picture is taken.
 */
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "UiFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CameraImage.h"
#include "engine/world/Camera.h"
#include "engine/world/Layers.h"
#include "engine/world/SpriteRenderer.h"

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

// A camera looking down at the point, on the screen's whole height the given number of units.
engine::Camera& CameraOver(engine::Scene& scene, glm::vec3 point, float halfHeight) {
    engine::GameObject& object = scene.CreateObject("Camera");
    object.transform().SetPosition(point + glm::vec3(0, 10, 0));
    object.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(halfHeight);
    return camera;
}

// A flat square of that many units at the point, on the layer.
void Square(engine::Scene& scene, glm::vec3 point, float size, engine::Color colour, int layer) {
    engine::GameObject& object = scene.CreateObject("Square");
    object.transform().SetPosition(point);
    object.transform().SetLocalScale(glm::vec3(size));
    object.SetLayer(layer);
    // Eight pixels at eight per unit make the sprite one unit wide, so the object's scale is its
    // size in units.
    auto sprite = engine::Sprite::FromImage("square", std::make_shared<engine::Image>(8, 8, colour));
    sprite->pixelsPerUnit = 8;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetFacesCamera(true);
}

bool Is(const engine::Image& picture, glm::ivec2 screen, engine::Color colour) {
    // Screen y grows upwards but picture rows count down from the top: y 1560 in a picture 1920
    // high is row 359. Alpha is not compared.
    const engine::Color pixel = picture.GetPixel(screen.x, picture.Height() - 1 - screen.y);
    return std::abs(pixel.r - colour.r) < 0.05f && std::abs(pixel.g - colour.g) < 0.05f &&
           std::abs(pixel.b - colour.b) < 0.05f;
}

class CameraImageTest : public test::UiFixture {};

TEST_F(CameraImageTest, ACameraDrawsOnlyItsLayersAndADisabledOneDrawsInsideItsImage) {
    engine::Scene& scene = app.GetScene();
    const int preview = engine::Layers::NameToLayer("Preview");
    EXPECT_EQ(engine::Layers::NameToLayer("Preview"), preview);
    EXPECT_GE(preview, engine::Layers::kFirstNamedLayer);
    EXPECT_EQ(engine::Layers::MaskOf("Preview"), 1 << preview);

    engine::Camera& main = CameraOver(scene, {0, 0, 0}, 5.0f);
    main.SetCullingMask(~engine::Layers::MaskOf("Preview"));
    Square(scene, {0, 0, 0}, 1.0f, kGreen, 0);
    // Where both cameras look, and larger than the image: only the camera of its layer draws it.
    Square(scene, {0.3f, 0, 0}, 4.0f, kRed, preview);
    engine::Camera& inset = CameraOver(scene, {0.3f, 0, 0}, 1.0f);
    inset.SetCullingMask(engine::Layers::MaskOf("Preview"));
    inset.SetEnabled(false);
    auto& frame = Box("Frame", Root(), {300, 600}, {200, 200});
    frame.AddComponent<engine::ui::CameraImage>().SetCamera(&inset);
    app.Step();

    // The main camera shows 10 units over 1920 pixels, 192 per unit, so the green square spans x
    // 444 to 636. The red one covers x 570 as well, which makes green there proof of the culling
    // mask.
    const engine::Image picture = engine::Engine::Current()->Render().RenderOffscreen(1080, 1920);
    EXPECT_TRUE(Is(picture, {570, 960}, kGreen)) << "the main camera draws its own layer, not the other";
    // The frame's centre, 540 + 300 and 960 + 600. The image reaches 100 pixels up from it, so the
    // probe 120 up lies outside, where the red square, 4 units at 100 pixels per unit, would still
    // show if it were not cut.
    const glm::ivec2 centre{840, 1560};
    EXPECT_TRUE(Is(picture, centre, kRed)) << "the disabled camera draws in its image";
    EXPECT_FALSE(Is(picture, centre + glm::ivec2(0, 120), kRed)) << "cut to the image";
    EXPECT_EQ(engine::Camera::Main(), &main);
}

}  // namespace
