/*
 * Counts the progress of one quest and shows it. Explosions and removed modifiers that match the
 * quest raise its Current at once, directly in the game state, and send an icon flying from the
 * ball to this indicator. The number on screen is a separate count that drops only when an icon
 * lands and the pulse reaches its peak, so it can lag behind the state. Reaching the goal disables
 * the component, plays the animation and, after a delay, shows the completed mark.
 */
#include "gameplay/quests/QuestIndicator.h"

#include <algorithm>

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/QuestState.h"

namespace {

constexpr float kCompletedMarkDelay = 1.0f;
constexpr float kMaxParticleDelay = 0.3f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.1f;

// Resizes the rect to the sprite's region in pixels, so icons of different shapes aren't squashed
// into one size. The size is read before the sprite is moved away; a null sprite leaves the size
// alone.
void ShowAtNativeSize(engine::ui::Image& image, std::shared_ptr<const engine::Sprite> sprite) {
    if (sprite) {
        if (auto* rect = image.gameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetSizeDelta(glm::vec2(sprite->region.width, sprite->region.height));
    }
    image.SetSprite(std::move(sprite));
}

// Parameters are taken by value because they are copied into the coroutine and have to last
// through the wait; references could dangle by then.
engine::Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_yield engine::WaitForSeconds{seconds};
    action();
}

}  // namespace

void QuestIndicator::SetViews(engine::ui::Image* questIcon, engine::ui::Image* completedIcon,
                              engine::ui::Text* remainingText, engine::Animator* animator) {
    _questIcon = questIcon;
    _completedIcon = completedIcon;
    _remainingText = remainingText;
    _animator = animator;
}

void QuestIndicator::SetView(QuestState& state, std::shared_ptr<const engine::Sprite> icon) {
    // Keeps the address, not a copy, so the quest must stay in place for as long as this indicator
    // uses it.
    _state = &state;
    if (engine::ui::Image* image = _questIcon.Get()) ShowAtNativeSize(*image, std::move(icon));
    if (state.Current < state.Required) {
        // Later updates leave the number alone, since the landing icons count it down. Setting it
        // from the state each time would drop it before the icons arrive, and then they would
        // lower it again.
        if (_isFirstSet) return;
        _isFirstSet = true;
        // With 10 required and 3 done, the text starts at "7".
        _remainingCount = state.Required - state.Current;
        UpdateRemainingText(state.Required == 0 ? "" : std::to_string(_remainingCount));
        return;
    }
    // A quest that is already complete when shown gets its mark at once, with no delay, animation
    // or Completed event.
    ShowCompleted();
    SetEnabled(false);
}

void QuestIndicator::UpdateRemainingText(const std::string& text) {
    if (engine::ui::Text* remaining = _remainingText.Get()) remaining->SetText(text);
}

void QuestIndicator::AdvanceOnQuest() {
    if (!_state) return;
    // Tests for equality, not for at least, so completion fires once: with 3 required, the step
    // from 2 to 3 fires it and a further step to 4 doesn't.
    if (++_state->Current == _state->Required) OnQuestCompleted();
}

void QuestIndicator::OnQuestCompleted() {
    SetEnabled(false);
    engine::ObjectRef<QuestIndicator> self(this);
    // The mark waits a second, while the animation trigger and the Completed event below go out
    // immediately.
    StartRoutine(AfterSeconds(kCompletedMarkDelay, [self] {
        if (QuestIndicator* indicator = self.Get()) indicator->ShowCompleted();
    }));
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Completed");
    Completed.Raise();
}

void QuestIndicator::SpawnParticle(const glm::vec3& ballPosition,
                                   std::shared_ptr<const engine::Sprite> sprite) {
    // A random wait of up to 0.3 seconds spreads out the icons of balls that explode together.
    const float delay = engine::Random::Shared().Range(0.0f, kMaxParticleDelay);
    CoroutineController::DoAfterGivenTime(
        *this, delay, [this, ballPosition, sprite] { LaunchParticle(ballPosition, sprite); });
}

engine::Camera* QuestIndicator::Camera() {
    // Looked up on first use and again whenever the stored camera is gone.
    if (!_camera.Get()) _camera = engine::Camera::Main();
    return _camera.Get();
}

void QuestIndicator::OnEnable() {
    _exploding = engine::Subscription(BallBehaviour::Exploding,
                                      [this](BallBehaviour* ball) { OnBallExploding(ball); });
    _disposed = engine::Subscription(
        BallModifierBehaviour::Disposed,
        [this](BallBehaviour* ball, BallModifier modifier) { OnModifierDisposed(ball, modifier); });
}

void QuestIndicator::OnDisable() {
    _exploding.Reset();
    _disposed.Reset();
}

void QuestIndicator::OnDestroy() {
    // Stops icons and pulses still under way, so they don't go on moving transforms after the
    // indicator is destroyed.
    for (engine::TweenHandle& tween : _particleTweens) {
        if (tween.IsActive()) tween.Kill();
    }
    _particleTweens.clear();
}

void QuestIndicator::OnBallExploding(BallBehaviour* ball) {
    if (!ball || !_state || !Counts(*ball)) return;
    // Progress is counted before the icon is looked up, so a missing database or icon costs only
    // the flying picture, not the quest step.
    AdvanceOnQuest();
    const DatabaseController* database = DatabaseController::Instance();
    if (!database) return;
    const BallSpecialty specialty = ball->State.Specialty();
    SpritePtr icon = specialty != BallSpecialty::None ? database->GetSpecialBallIcon(specialty)
                                                      : database->GetBallIcon(ball->State.BallId);
    if (icon) SpawnParticle(ball->transform().Position(), std::move(icon));
}

void QuestIndicator::OnModifierDisposed(BallBehaviour* ball, BallModifier modifier) {
    // Handles just the modifier quests; Counts returns false for these, so a ball's explosion
    // isn't counted for them as well.
    if (!_state || _state->QuestId != QuestId::MergeBallWithModifier || _state->TargetModifierId != modifier)
        return;
    AdvanceOnQuest();
    const DatabaseController* database = DatabaseController::Instance();
    SpritePtr icon = database ? database->GetModifierIcon(modifier) : nullptr;
    if (icon && ball) SpawnParticle(ball->transform().Position(), std::move(icon));
}

// Reads _state without a check, so callers must make sure it is set.
bool QuestIndicator::Counts(const BallBehaviour& ball) const {
    switch (_state->QuestId) {
        case QuestId::MergeBalls:
            // Special balls don't count towards plain merges; a ball of any ordinary type does.
            return ball.State.Specialty() == BallSpecialty::None;
        case QuestId::MergeBallsOfType:
            return ball.State.BallId == _state->TargetBallId;
        case QuestId::DestroySpecial:
            return ball.State.Specialty() == _state->TargetSpecialBallId;
        case QuestId::MergeBallWithModifier:
            return false;
    }
    return false;
}

void QuestIndicator::ShowCompleted() {
    if (engine::ui::Text* remaining = _remainingText.Get()) {
        // Hides the text's parent, so whatever is grouped with the number disappears too.
        if (engine::Transform* parent = remaining->transform().Parent())
            parent->gameObject().SetActive(false);
    }
    if (engine::ui::Image* completed = _completedIcon.Get()) completed->gameObject().SetActive(true);
}

void QuestIndicator::LaunchParticle(const glm::vec3& ballPosition,
                                    std::shared_ptr<const engine::Sprite> sprite) {
    if (!_questParticlePrefab) return;
    engine::Camera* camera = Camera();
    // Balls live in world space and the icon in screen space, so the position is converted;
    // without a camera it is used as it stands. Depth is dropped below to put the icon at z = 0.
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(ballPosition) : ballPosition;
    engine::GameObject& icon = gameObject().GetScene().Instantiate(*_questParticlePrefab, &transform());
    icon.transform().SetPosition(glm::vec3(screen.x, screen.y, 0.0f));
    icon.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* image = icon.GetComponent<engine::ui::Image>()) ShowAtNativeSize(*image, std::move(sprite));
    engine::ObjectRef<engine::GameObject> flying(icon);
    engine::ObjectRef<QuestIndicator> self(this);
    // The callback needs the tween's handle, but the handle exists only once the tween is made.
    // The shared holder is created first and captured, then filled, so the callback sees the
    // finished handle.
    auto flight = std::make_shared<engine::TweenHandle>();
    *flight = engine::TransformTweens::Move(icon.transform(), transform().Position() + engine::kForward,
                                            _movementDuration);
    flight->SetEase(engine::Ease::OutSine).OnComplete([self, flying, flight] {
        QuestIndicator* indicator = self.Get();
        if (!indicator) return;
        // The pulse starts on landing and is tracked as a tween of its own, so removing the flight
        // on the next line leaves it running.
        indicator->Pulse();
        indicator->Untrack(*flight);
        if (engine::GameObject* arrived = flying.Get()) arrived->GetScene().Destroy(*arrived);
    });
    Track(*flight);
}

// Grows the indicator to 1.3 in a tenth of a second, lowers the number at the peak, then shrinks
// it back to 1 in the same time.
void QuestIndicator::Pulse() {
    engine::ObjectRef<QuestIndicator> self(this);
    auto pulse = std::make_shared<engine::TweenHandle>();
    *pulse = engine::TransformTweens::Scale(transform(), kPulseScale, kPulseSeconds);
    pulse->OnComplete([self, pulse] {
        QuestIndicator* indicator = self.Get();
        if (!indicator) return;
        // Clamped because more icons than needed may land: at 0 another one leaves the text at "0"
        // instead of "-1".
        indicator->_remainingCount = std::max(indicator->_remainingCount - 1, 0);
        indicator->UpdateRemainingText(std::to_string(indicator->_remainingCount));
        engine::TransformTweens::Scale(indicator->transform(), 1.0f, kPulseSeconds).OnComplete([self, pulse] {
            if (QuestIndicator* shrunk = self.Get()) shrunk->Untrack(*pulse);
        });
    });
    Track(*pulse);
}

void QuestIndicator::Track(engine::TweenHandle tween) {
    _particleTweens.push_back(std::move(tween));
}

void QuestIndicator::Untrack(const engine::TweenHandle& tween) {
    // Handles are compared by the tween they point to, as the list holds copies. The sweep also
    // drops entries that have ended by other means, which keeps the list from growing.
    const std::shared_ptr<engine::Tween> ended = tween.Lock();
    std::erase_if(_particleTweens, [&](const engine::TweenHandle& tracked) {
        return !tracked.IsActive() || tracked.Lock() == ended;
    });
}
