/*
 * Runs one ball from set-up to removal. Initialize builds live behaviours from the records in
 * State.Modifiers and subscribes to the shared Exploding event, so State must be filled in first.
 * Explode offers the hit to an active modifier; with none left it raises the event, takes the
 * ball's record out of the game state and recycles the object. Other subscribed balls answer the
 * event in OnBallExploded. SyncRecord copies each behaviour's Active flag back to State after it
 * has acted.
 */
#include "gameplay/BallBehaviour.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/ObjectPoolExtensions.h"
#include "core/VibrationController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "gameplay/BallNames.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/ThrowingBallBehaviour.h"
#include "gameplay/ring/BallSortingController.h"
#include "gameplay/ring/RingMath.h"

// Records that are already inactive get no behaviour: an inactive IceBall and an active LockedBall
// give one entry, the lock.
void BallBehaviour::Initialize(const BallState&) {
    gameObject().SetName(fmt::format("Ball{}", BallNames::Name(State.BallId)));
    for (const Modifier& modifier : State.Modifiers) {
        if (!modifier.Active) continue;
        const DatabaseController* database = DatabaseController::Instance();
        if (!database) throw std::runtime_error("The scene has no ball catalogue for the ball's modifiers");
        std::unique_ptr<BallModifierBehaviour> behaviour =
            database->GetModifier(modifier.Id).CreateInstance();
        behaviour->Initialize(*this, modifier, transform().Position(), transform());
        BallModifierBehaviours.push_back(std::move(behaviour));
    }
    // The handler captures this, so the subscription has to end before the ball does; Dispose
    // resets it.
    _explodingSubscription =
        engine::Subscription(Exploding, [this](BallBehaviour* ball) { OnBallExploded(ball); });
}

void BallBehaviour::Move(const glm::vec3& destination, std::function<void()> onComplete) {
    Move(destination, _moveDuration, std::move(onComplete));
}

void BallBehaviour::Move(const glm::vec3& destination, float duration, std::function<void()> onComplete) {
    if (glm::length(destination - transform().Position()) < std::numeric_limits<float>::epsilon()) return;
    // The flag is static and so shared by all balls.
    isMoving = true;
    _moveTween = engine::TransformTweens::Move(transform(), destination, duration);
    _moveTween.SetEase(_moveEase)
        .SetUpdate(engine::TweenUpdate::Fixed)
        .OnComplete([onComplete = std::move(onComplete)] {
            // Cleared before the callback runs, so a callback that starts another move keeps the
            // flag that move has set.
            isMoving = false;
            if (onComplete) onComplete();
        })
        // A ball destroyed mid-glide must not block the power-ups for good.
        .OnKill([] { isMoving = false; });
}

void BallBehaviour::ToggleOutline(bool open) {
    if (engine::GameObject* glow = _glow.Get()) glow->SetActive(open);
}

bool BallBehaviour::Explode(int, bool isLevelEndExplosion) {
    // A lock takes the hit before other modifiers, whatever their order in the list. A ball with
    // ice and a lock loses the lock first and the ice on the next hit.
    BallModifierBehaviour* absorbing = FirstActive(true);
    if (!absorbing) absorbing = FirstActive(false);
    if (absorbing) {
        absorbing->ForceExecute(isLevelEndExplosion);
        SyncRecord(*absorbing);
        return false;
    }
    // An empty list or a null first entry means no effect. The effect is instantiated without the
    // ball as parent, so it does not go away with it.
    if (!_ballParticles.empty() && _ballParticles.front()) {
        engine::GameObject& effect = gameObject().GetScene().Instantiate(*_ballParticles.front());
        effect.transform().SetPosition(transform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    }
    // Raised before the record and the object go, so handlers can still read this ball's State and
    // Index.
    if (!isLevelEndExplosion) Exploding.Raise(this);
    RemoveFromRing();
    RecycleBall();
    return true;
}

// Only asks and changes nothing; Explode does its own modifier check and does not call this.
bool BallBehaviour::CanExplode(int, bool overrideModifiers, bool) {
    return overrideModifiers || FirstActive(false) == nullptr;
}

// Dispose comes first, so a ball waiting in the pool neither hears explosions nor keeps a tween
// running.
void BallBehaviour::RecycleBall() {
    Dispose();
    ObjectPoolExtensions::Recycle(&gameObject());
}

void BallBehaviour::ActivateSpeciality() {
    if (State.Specialty() != BallSpecialty::Rainbow) return;
    LevelBehaviour* level = GameController::CurrentLevel.Get();
    if (!level) return;
    const std::vector<BallBehaviour*>& ring = level->Balls;
    const int n = static_cast<int>(ring.size());
    const auto self = std::find(ring.begin(), ring.end(), this);
    if (self == ring.end()) return;
    const int i = static_cast<int>(self - ring.begin());
    const BallBehaviour* left = ring[RingMath::Wrap(i - 1, n)];
    const BallBehaviour* right = ring[RingMath::Wrap(i + 1, n)];
    const BallBehaviour* further = ring[RingMath::Wrap(i + 2, n)];
    BallState colour;
    // With Green on the left and Blue, Blue on the right the result is Blue; with Green on the
    // left and Blue, Yellow on the right the pair differs and the result is Green.
    colour.BallId = right->State.BallId == further->State.BallId ? right->State.BallId : left->State.BallId;
    // Specified makes BallObjectFactory::Create take the kind as written instead of drawing one.
    colour.IdDefinition = BallIdDefinition::Specified;
    colour.Source = BallSource::Match;
    BallSortingController* sorting = level->gameObject().GetComponentInChildren<BallSortingController>(true);
    if (sorting) sorting->ReplaceBalls(this, std::move(colour));
}

void BallBehaviour::SpawnAnimation() {
    // Read before the scale is zeroed, because it is the size the tween grows back to.
    const glm::vec3 scale = transform().LocalScale();
    transform().SetLocalScale(glm::vec3(0.0f));
    gameObject().SetActive(true);
    ThrowingBallBehaviour::Creating = true;
    _spawnTween = engine::TransformTweens::Scale(transform(), scale, _spawnAnimationDuration);
    _spawnTween.SetEase(engine::Ease::InSine).OnComplete([] { ThrowingBallBehaviour::Creating = false; });
    VibrationController::Vibrate(VibrationIntensity::Soft);
}

void BallBehaviour::Dispose() {
    _explodingSubscription.Reset();
    _moveTween.Kill();
    _spawnTween.Kill();
}

// A ball coming back into use starts without the outline it may have had before.
void BallBehaviour::OnEnable() {
    ToggleOutline(false);
}

void BallBehaviour::OnDestroy() {
    for (const auto& behaviour : BallModifierBehaviours) {
        // The reference is empty for a modifier that had no visual or has already been removed.
        if (engine::GameObject* visual = behaviour->ConcreteObject.Get()) visual->GetScene().Destroy(*visual);
    }
    BallModifierBehaviours.clear();
    Dispose();
}

void BallBehaviour::OnBallExploded(BallBehaviour* exploded) {
    if (!exploded) return;
    const BallId kind = exploded->State.BallId;
    // Explosions of these three kinds leave the modifiers of other balls alone.
    if (kind == BallId::Dynamite || kind == BallId::Disco || kind == BallId::Rainbow) {
        VibrationController::Vibrate(VibrationIntensity::Soft);
        return;
    }
    for (const auto& behaviour : BallModifierBehaviours) {
        if (behaviour->Matchable()) continue;
        behaviour->Execute(Index, exploded->Index, false);
        SyncRecord(*behaviour);
    }
}

// Searches in list order. The result still belongs to BallModifierBehaviours and is valid until
// OnDestroy clears it; null means no match.
BallModifierBehaviour* BallBehaviour::FirstActive(bool lockedOnly) const {
    for (const auto& behaviour : BallModifierBehaviours) {
        if (!behaviour->Active) continue;
        if (!lockedOnly || behaviour->GetModifier() == BallModifier::LockedBall) return behaviour.get();
    }
    return nullptr;
}

// Finds the record by modifier id and updates the first match, so a ball is expected to carry each
// modifier once.
void BallBehaviour::SyncRecord(const BallModifierBehaviour& behaviour) {
    auto entry = std::find_if(State.Modifiers.begin(), State.Modifiers.end(),
                              [&](const Modifier& m) { return m.Id == behaviour.GetModifier(); });
    if (entry != State.Modifiers.end()) entry->Active = behaviour.Active;
}

// By identity: an Easy or Hard ball carries a copy of the ring entry it was made from.
void BallBehaviour::RemoveFromRing() {
    GameStateController* controller = GameStateController::Instance();
    ::GameInfo* info = controller ? controller->GameInfo() : nullptr;
    if (!info) return;
    std::vector<BallState>& balls = info->CurrentState.Balls;
    auto entry = std::find_if(balls.begin(), balls.end(),
                              [&](const BallState& ball) { return ball.InstanceId == State.InstanceId; });
    if (entry != balls.end()) balls.erase(entry);
}
