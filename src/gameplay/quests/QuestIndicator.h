#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/BallModifier.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class BallBehaviour;
struct QuestState;

// One quest of the in-game panel: its icon and the count still needed. It is also the quest's
// counter: while enabled it advances its quest on every matching explosion or modifier removal.
class QuestIndicator : public engine::Component {
public:
    // One quest reached its target.
    static inline engine::Event<> Completed;

    // Scene values.
    void SetViews(engine::ui::Image* questIcon, engine::ui::Image* completedIcon,
                  engine::ui::Text* remainingText, engine::Animator* animator);
    void SetQuestParticlePrefab(const engine::ObjectTemplate* prefab) { _questParticlePrefab = prefab; }
    void SetMovementDuration(float seconds) { _movementDuration = seconds; }

    // Keeps the quest record of the running level (not a copy).
    void SetView(QuestState& state, std::shared_ptr<const engine::Sprite> icon);
    void UpdateRemainingText(const std::string& text);
    void AdvanceOnQuest();
    void SpawnParticle(const glm::vec3& ballPosition, std::shared_ptr<const engine::Sprite> sprite);
    void OnQuestCompleted();
    // The main camera, looked up on first use; null when the scene has none.
    engine::Camera* Camera();

    int RemainingCount() const { return _remainingCount; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBallExploding(BallBehaviour* ball);
    void OnModifierDisposed(BallBehaviour* ball, BallModifier modifier);
    bool Counts(const BallBehaviour& ball) const;
    void ShowCompleted();
    void LaunchParticle(const glm::vec3& ballPosition, std::shared_ptr<const engine::Sprite> sprite);
    void Pulse();
    void Track(engine::TweenHandle tween);
    void Untrack(const engine::TweenHandle& tween);

    engine::ObjectRef<engine::ui::Image> _questIcon;
    engine::ObjectRef<engine::ui::Image> _completedIcon;
    engine::ObjectRef<engine::ui::Text> _remainingText;
    const engine::ObjectTemplate* _questParticlePrefab = nullptr;
    engine::ObjectRef<engine::Animator> _animator;
    float _movementDuration = 0.6f;
    QuestState* _state = nullptr;
    engine::ObjectRef<engine::Camera> _camera;
    std::vector<engine::TweenHandle> _particleTweens;
    int _remainingCount = 0;
    bool _isFirstSet = false;
    engine::Subscription _exploding;
    engine::Subscription _disposed;
};
