/*
 * Builds the hint's objects under one root that has its own canvas: a bare rectangle marking the
 * start, and the hand image. The marker goes to the hand behaviour as the place its strokes begin,
 * and the hand behaviour goes to the controller, which is returned and from then on drives the
 * hand.
 */
#include "gameplay/tutorial/TutorialContent.h"

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/IconArt.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialHandBehaviour.h"

namespace {

constexpr glm::vec2 kHandSize{160.0f, 160.0f};
// The tip of the hand's finger, which is where the hand stands.
constexpr glm::vec2 kFingertip{0.4f, 0.93f};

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
    // The pivot sits on the fingertip, so an anchored position places the fingertip and not the
    // middle of the picture.
    Centred(handObject, kHandSize).SetPivot(kFingertip);
    engine::ui::Image& image = handObject.AddComponent<engine::ui::Image>();
    image.SetSprite(engine::Sprite::FromImage("Hand", IconArt::Hand()));
    // The hand shows the drag; it must never take it.
    image.SetRaycastTarget(false);
    TutorialHandBehaviour& hand = handObject.AddComponent<TutorialHandBehaviour>();
    hand.SetStartingTransform(&startRect);
    // The hand stays hidden until TutorialHandBehaviour::OnTutorialStart switches its object on,
    // which happens for a level that has a hint.
    handObject.SetActive(false);

    TutorialController& controller = root.AddComponent<TutorialController>();
    controller.SetHand(&hand);
    return controller;
}
