#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/GameInfo.h"
#include "gameplay/StateUpdateMode.h"

namespace engine {
struct ObjectTemplate;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class LoseGameCondition;

// The in-game counter of the moves or seconds left; creates the level's lose condition on its own
// object at every rebuild of the state (level start, undo). Flies the win bonus's dynamites from the
// counter to the ring.
class LoseConditionElement : public engine::Component {
public:
    // A dynamite flight reached its ring slot, or could not fly.
    static inline engine::Event<int> DynamiteStoppedMoving;

    // Scene values.
    void SetViews(engine::ui::Text* conditionStatusText, engine::ui::Image* backgroundImage,
                  engine::ui::Text* conditionText);
    // The image template of a flying dynamite icon.
    void SetParticleImage(const engine::ObjectTemplate* particleImage) { _particleImage = particleImage; }

    LoseGameCondition* Condition() const;

    void OnStateUpdate(GameInfo& info, StateUpdateMode mode);
    void DisplayConditionStatus(const std::string& status);
    void AdjustBackground();
    // Schedules the flight to the ring slot after the delay in real seconds.
    void OnDynamiteStartedToSpawn(int dynamiteIndex, float delay);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void DestroyCondition();
    void LaunchDynamite(int dynamiteIndex);
    // Takes one dynamite's worth off the moves or seconds and shows the rest.
    void TakeBonusOffCounter();

    engine::ObjectRef<engine::ui::Text> _conditionStatusText;
    engine::ObjectRef<engine::ui::Image> _backgroundImage;
    engine::ObjectRef<engine::ui::Text> _conditionText;
    const engine::ObjectTemplate* _particleImage = nullptr;
    std::vector<engine::TweenHandle> _particleTweens;
    engine::ObjectRef<LoseGameCondition> _loseGameCondition;
    engine::Subscription _stateSubscription;
    engine::Subscription _elementInformed;
    engine::Subscription _dynamiteStarted;
};
