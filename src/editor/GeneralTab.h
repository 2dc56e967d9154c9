#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "gameplay/LoseConditionTypes.h"

namespace engine::ui {
class Dropdown;
class InputField;
class Toggle;
}  // namespace engine::ui

// The level editor's general tab: the lose condition, the moves or the seconds it counts, the ring
// size and the repeatable flag of the edited level, editable while the level has no play history.
class GeneralTab : public engine::Component {
public:
    // Set with the scene; the selector's options stand in LoseConditionTypes order.
    struct SceneValues {
        engine::ObjectRef<engine::ui::Dropdown> loseConditionDropdown;
        engine::ObjectRef<engine::ui::InputField> remainingBalls;
        engine::ObjectRef<engine::ui::InputField> timeInSeconds;
        engine::ObjectRef<engine::ui::InputField> placedBallCount;
        engine::ObjectRef<engine::GameObject> timerCoundownContainer;
        engine::ObjectRef<engine::GameObject> remainingBallsContainer;
        engine::ObjectRef<engine::ui::Toggle> isRepeatableToggle;
    };

    void SetSceneValues(SceneValues values) { _scene = std::move(values); }
    const SceneValues& Controls() const { return _scene; }

    // The edited level's settings (moves are its BallCounts).
    LoseConditionTypes LoseCondition() const;
    void SetLoseCondition(LoseConditionTypes value);
    std::int32_t RemainingBalls() const;
    void SetRemainingBalls(std::int32_t value);
    std::int32_t TimeInSeconds() const;
    void SetTimeInSeconds(std::int32_t value);
    std::int32_t PlacedBallCount() const;
    void SetPlacedBallCount(std::int32_t value);
    bool IsRepeatable() const;
    void SetIsRepeatable(bool value);

    // Shows the edited level's settings.
    void Initialize();
    // The controls take input exactly while the level has no play history.
    void HandlePlayingState();

    void OnLoseConditionChanged(int index);
    void OnRemainingBallsChanged(const std::string& value);
    void OnTimeInSecondsChanged(const std::string& value);
    void OnPlacedBallCountChanged(const std::string& value);
    void OnIsRepeatableChanged(bool value);

protected:
    void Awake() override;

private:
    // The seconds show for a countdown, the moves for a move limit.
    void ShowCountedContainer();

    SceneValues _scene;
    std::vector<engine::Subscription> _subscriptions;
};
