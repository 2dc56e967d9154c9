#include "gameplay/tutorial/TutorialContent.h"

#include <glm/glm.hpp>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialHandBehaviour.h"

namespace {

constexpr int kFingertipPixels = 64;
constexpr glm::vec2 kHandSize{90.0f, 90.0f};

// A soft white fingertip.
std::shared_ptr<const engine::Sprite> Fingertip() {
    auto image = std::make_shared<engine::Image>(kFingertipPixels, kFingertipPixels);
    const float radius = kFingertipPixels * 0.5f;
    for (int y = 0; y < kFingertipPixels; ++y)
        for (int x = 0; x < kFingertipPixels; ++x) {
            const float distance = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(radius));
            const float alpha = glm::clamp((radius - distance) / 3.0f, 0.0f, 1.0f);
            image->SetPixel(x, y, engine::Color{1.0f, 1.0f, 1.0f, alpha * 0.85f});
        }
    return engine::Sprite::FromImage("TutorialHand", image);
}

engine::ui::RectTransform& Centred(engine::GameObject& object, glm::vec2 size) {
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Ensure(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

}  // namespace

TutorialController& TutorialContent::Build(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("Tutorial");
    engine::ui::RectTransform::Ensure(root);
    root.AddComponent<engine::ui::CanvasScaler>();
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(kSortingOrder);

    // The strokes start on the centre ball.
    engine::GameObject& start = scene.CreateObject("HandStart", &root.transform());
    engine::ui::RectTransform& startRect = Centred(start, kHandSize);

    engine::GameObject& handObject = scene.CreateObject("Hand", &root.transform());
    Centred(handObject, kHandSize);
    engine::ui::Image& image = handObject.AddComponent<engine::ui::Image>();
    image.SetSprite(Fingertip());
    // The hand shows the drag; it must never take it.
    image.SetRaycastTarget(false);
    TutorialHandBehaviour& hand = handObject.AddComponent<TutorialHandBehaviour>();
    hand.SetStartingTransform(&startRect);
    handObject.SetActive(false);

    TutorialController& controller = root.AddComponent<TutorialController>();
    controller.SetHand(&hand);
    return controller;
}
