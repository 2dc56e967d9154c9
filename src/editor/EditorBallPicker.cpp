#include "editor/EditorBallPicker.h"

#include <algorithm>
#include <vector>

#include "editor/EditorDataController.h"
#include "editor/EditorViewController.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerEventData.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/LevelDriver.h"

namespace {

// Half the ball's drawn width in screen pixels.
float ScreenRadius(const BallBehaviour& ball, const engine::Camera& camera, float depth) {
    const auto* renderer = ball.gameObject().GetComponent<engine::SpriteRenderer>();
    const float width = renderer && renderer->GetSprite() ? renderer->GetSprite()->SizeInUnits().x : 1.0f;
    return 0.5f * width * ball.transform().LossyScale().x * camera.PixelsPerUnit(depth);
}

const BallState* FindById(const std::vector<BallState>& balls, const std::string& id) {
    auto found = std::find_if(balls.begin(), balls.end(),
                              [&](const BallState& ball) { return ball.InstanceId == id; });
    return found == balls.end() ? nullptr : &*found;
}

}  // namespace

void EditorBallPicker::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (const BallBehaviour* ball = BallAt(eventData.position)) EditBall(ball->State.InstanceId);
}

BallBehaviour* EditorBallPicker::BallAt(glm::vec2 screenPoint) {
    const LevelBehaviour* level = GameController::CurrentLevel.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!level || !camera) return nullptr;
    std::vector<BallBehaviour*> balls = level->Balls;
    balls.push_back(LevelDriver::CenterBallOf(*level));
    BallBehaviour* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (BallBehaviour* ball : balls) {
        if (!ball || !ball->gameObject().ActiveInHierarchy()) continue;
        const glm::vec3 screen = camera->WorldToScreenPoint(ball->transform().Position());
        const float distance = glm::distance(glm::vec2(screen), screenPoint);
        if (distance > ScreenRadius(*ball, *camera, screen.z)) continue;
        if (!nearest || distance < nearestDistance) {
            nearest = ball;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool EditorBallPicker::EditBall(const std::string& instanceId) {
    const EditorDataController* data = EditorDataController::Instance();
    EditorViewController* editor = EditorViewController::Instance();
    if (!data || !editor) return false;
    const GameState& state = data->Info().CurrentState;
    const BallState* ball = FindById(state.Balls, instanceId);
    if (!ball) ball = FindById(state.CentralBalls, instanceId);
    if (!ball) return false;
    editor->OpenBallEditor({*ball, [instanceId](const BallState& edited) {
                                if (EditorDataController* target = EditorDataController::Instance())
                                    target->SetBall(instanceId, edited);
                            }});
    return true;
}
