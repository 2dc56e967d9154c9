/*
 * Hosts the component that decides when a level is lost, shows that component's status, and turns
 * leftover moves or seconds into dynamites flying to the ring. An Initialize update replaces the
 * condition component on this object and connects its status messages to the counter text. During
 * the win bonus, a spawn event leads after its delay to LaunchDynamite, which takes a share off
 * the counter and starts the flight. DynamiteStoppedMoving then reports the arrival, also for a
 * flight that could not start.
 */
#include "gameplay/level/LoseConditionElement.h"

#include <algorithm>
#include <memory>

#include "core/CoroutineController.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "gamedata/GameConfig.h"
#include "gameplay/BallBehaviour.h"
#include "gameplay/DatabaseController.h"
#include "gameplay/GameController.h"
#include "gameplay/GameStateController.h"
#include "gameplay/LevelBehaviour.h"
#include "gameplay/level/BallCountLose.h"
#include "gameplay/level/CountdownLose.h"
#include "gameplay/level/RemainingResourceConsumingBehaviour.h"

namespace {
constexpr float kLaunchScale = 1.3f;
constexpr float kTiltDegrees = -18.0f;
constexpr float kTiltSeconds = 0.5f;
constexpr float kFlightSeconds = 0.85f;
constexpr float kArrivalScale = 1.15f;
constexpr float kArrivalSeconds = 0.1f;

BallBehaviour* BallAt(int index) {
    LevelBehaviour* level = GameController::CurrentLevel.Get();
    if (!level) return nullptr;
    // Matches the ball's own Index, not its position in the list, and skips null entries.
    const auto found =
        std::find_if(level->Balls.begin(), level->Balls.end(),
                     [index](const BallBehaviour* ball) { return ball && ball->Index == index; });
    return found == level->Balls.end() ? nullptr : *found;
}
}  // namespace

void LoseConditionElement::SetViews(engine::ui::Text* conditionStatusText, engine::ui::Image* backgroundImage,
                                    engine::ui::Text* conditionText) {
    _conditionStatusText = conditionStatusText;
    _backgroundImage = backgroundImage;
    _conditionText = conditionText;
}

LoseGameCondition* LoseConditionElement::Condition() const {
    return _loseGameCondition.Get();
}

void LoseConditionElement::OnEnable() {
    _dynamiteStarted =
        engine::Subscription(RemainingResourceConsumingBehaviour::DynamiteStartedToSpawn,
                             [this](int index, float delay) { OnDynamiteStartedToSpawn(index, delay); });
    // Without a state controller no update arrives, so no condition component is created.
    if (GameStateController* controller = GameStateController::Instance()) {
        _stateSubscription = controller->Subscribe(
            [this](GameInfo& info, StateUpdateMode mode) { OnStateUpdate(info, mode); });
    }
    AdjustBackground();
}

void LoseConditionElement::OnDisable() {
    _dynamiteStarted.Reset();
    // Stops the flights still on their way, so they do not go on moving after the counter is
    // switched off.
    for (engine::TweenHandle& tween : _particleTweens) {
        if (tween.IsActive()) tween.Kill();
    }
    _particleTweens.clear();
    _stateSubscription.Reset();
    DestroyCondition();
    UnsubscribeEvents();
}

void LoseConditionElement::OnStateUpdate(GameInfo& info, StateUpdateMode mode) {
    // Only the start of a level picks a condition. Later updates are left to the chosen component,
    // as CountdownLose handles them in its own OnStateUpdate.
    if (mode != StateUpdateMode::Initialize) return;
    // Cut off before the old component goes, so none of its messages can reach the text while the
    // new one is set up.
    UnsubscribeEvents();
    DestroyCondition();
    if (info.LoseCondition == LoseConditionTypes::RemainingBalls) {
        _loseGameCondition = &gameObject().AddComponent<BallCountLose>();
    } else {
        // Any condition other than RemainingBalls gets the countdown.
        _loseGameCondition = &gameObject().AddComponent<CountdownLose>();
    }
    SubscribeEvents();
}

void LoseConditionElement::DisplayConditionStatus(const std::string& status) {
    if (engine::ui::Text* text = _conditionStatusText.Get()) text->SetText(status);
}

void LoseConditionElement::AdjustBackground() {
    const LoseGameCondition* condition = Condition();
    // Before the first Initialize update there is no condition, and the background keeps its plain
    // look.
    if (!condition) return;
    const LoseConditionTypes type = condition->conditionType;
    if (engine::ui::Image* image = _backgroundImage.Get()) {
        if (const DatabaseController* database = DatabaseController::Instance())
            image->SetSprite(database->GetLoseConditionIcon(type));
    }
    if (engine::ui::Text* text = _conditionText.Get())
        text->SetText(type == LoseConditionTypes::RemainingBalls ? "Moves" : "Time");
}

void LoseConditionElement::SubscribeEvents() {
    if (LoseGameCondition* condition = Condition()) {
        _elementInformed =
            engine::Subscription(condition->ElementInformed,
                                 [this](const std::string& status) { DisplayConditionStatus(status); });
    }
}

void LoseConditionElement::UnsubscribeEvents() {
    _elementInformed.Reset();
}

void LoseConditionElement::DestroyCondition() {
    // Destroys the component alone. It sits on this element's own object, so destroying the object
    // would take the counter with it.
    if (LoseGameCondition* condition = Condition()) condition->gameObject().GetScene().Destroy(*condition);
    _loseGameCondition.Reset();
}

void LoseConditionElement::OnDynamiteStartedToSpawn(int dynamiteIndex, float delay) {
    // The delayed call can outlive this element, so it holds a reference that turns null instead
    // of a raw pointer.
    engine::ObjectRef<LoseConditionElement> self(this);
    CoroutineController::DoAfterGivenTime(delay, [self, dynamiteIndex] {
        LoseConditionElement* element = self.Get();
        // The bonus waits for every arrival, so a flight that cannot run arrives at once.
        if (element && element->gameObject().ActiveInHierarchy())
            element->LaunchDynamite(dynamiteIndex);
        else
            DynamiteStoppedMoving.Raise(dynamiteIndex);
    });
}

void LoseConditionElement::LaunchDynamite(int dynamiteIndex) {
    BallBehaviour* ball = BallAt(dynamiteIndex);
    const DatabaseController* database = DatabaseController::Instance();
    SpritePtr icon = database ? database->GetSpecialBallIcon(BallSpecialty::Dynamite) : nullptr;
    // Without a ball, icon or template there is nothing to fly, but the share is still taken and
    // the arrival reported, so the count stays right and the bonus goes on.
    if (!ball || !icon || !_particleImage) {
        TakeBonusOffCounter();
        DynamiteStoppedMoving.Raise(dynamiteIndex);
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    const glm::vec3 ballPosition = ball->transform().Position();
    // The particle is a UI object, so the ball's world position is turned into a screen point; its
    // depth is dropped when the flight's target is set.
    const glm::vec3 screen = camera ? camera->WorldToScreenPoint(ballPosition) : ballPosition;

    engine::GameObject& particle = gameObject().GetScene().Instantiate(*_particleImage, &transform());
    particle.transform().SetPosition(transform().Position());
    particle.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Reads the icon's size before the next statement moves the icon away.
    if (auto* rect = particle.GetComponent<engine::ui::RectTransform>())
        rect->SetSizeDelta(glm::vec2(icon->region.width, icon->region.height));
    if (auto* image = particle.GetComponent<engine::ui::Image>()) image->SetSprite(std::move(icon));
    particle.transform().SetLocalScale(glm::vec3(kLaunchScale));
    // The tilt of -18 degrees about the z axis takes 0.5 seconds, so it is finished before the
    // 0.85 second flight ends.
    engine::TransformTweens::LocalRotate(particle.transform(), engine::kForward * kTiltDegrees, kTiltSeconds);
    // Taken at launch, so the number drops as the dynamite leaves the counter and not when it
    // lands.
    TakeBonusOffCounter();

    engine::ObjectRef<LoseConditionElement> self(this);
    engine::ObjectRef<engine::GameObject> flying(particle);
    // The completion callback needs the handle of its own tween, which exists only once Move has
    // returned. The shared holder lets the callback capture it in advance.
    auto flight = std::make_shared<engine::TweenHandle>();
    *flight = engine::TransformTweens::Move(particle.transform(), glm::vec3(screen.x, screen.y, 0.0f),
                                            kFlightSeconds);
    flight->SetEase(engine::Ease::OutSine).OnComplete([self, flying, flight, dynamiteIndex] {
        if (LoseConditionElement* element = self.Get()) {
            const std::shared_ptr<engine::Tween> ended = flight->Lock();
            // Drops this flight from the list by comparing the tweens behind the handles, so
            // finished flights do not pile up there.
            std::erase_if(element->_particleTweens,
                          [&ended](const engine::TweenHandle& tracked) { return tracked.Lock() == ended; });
        }
        // Raised even if the element is gone, and ahead of the closing scale tween, so the bonus
        // does not wait for that last 0.1 seconds.
        DynamiteStoppedMoving.Raise(dynamiteIndex);
        engine::GameObject* arrived = flying.Get();
        if (!arrived) return;
        // Shrinks the picture from 1.3 to 1.15 and then destroys it. The reference is checked
        // again at the end, because the object may have gone in the meantime.
        engine::TransformTweens::Scale(arrived->transform(), kArrivalScale, kArrivalSeconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([flying] {
                if (engine::GameObject* done = flying.Get()) done->GetScene().Destroy(*done);
            });
    });
    // Tracked so that OnDisable can kill the flight.
    _particleTweens.push_back(*flight);
}

void LoseConditionElement::TakeBonusOffCounter() {
    GameStateController* controller = GameStateController::Instance();
    ::GameInfo* info = controller ? controller->GameInfo() : nullptr;
    if (!info) return;
    const GameConfig& config = GameConfig::Instance();
    // Changes the level state in place. The spawn event that leads here also stops CountdownLose,
    // whose next tick would otherwise write its own count over this one.
    GameState& state = info->CurrentState;
    int left = 0;
    if (info->LoseCondition == LoseConditionTypes::RemainingBalls) {
        // Takes one dynamite's share and stops at zero: with a divider of 5, 12 moves become 7,
        // then 2, then 0.
        left = state.RemainingBalls = std::max(state.RemainingBalls - config.RemainingMoveDivider.Value(), 0);
    } else {
        left = state.TimeInSeconds = std::max(state.TimeInSeconds - config.RemainingTimeDivider.Value(), 0);
    }
    // Sets the text directly, since no state update is sent from here to make the condition report
    // the new number.
    DisplayConditionStatus(std::to_string(left));
}
