#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/RoutineScheduler.h"
#include "engine/tween/TweenHandle.h"
#include "gamedata/RewardChestType.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// A chest on the main menu: a progress bar towards the chest's next entry that moves up to the
// player's progress, and the open button in its place once the chest is ready, which queues the
// chest popup. Hidden while the reward tables are not loaded and once the chest is finished.
class ChestButtonElement : public engine::Component {
public:
    static constexpr float kStatusDelaySeconds = 0.75f;

    struct SceneValues {
        RewardChestType rewardChestType = RewardChestType::Level;
        // The whole button; the bar with its text; the open button's area.
        engine::GameObject* elementContainer = nullptr;
        engine::GameObject* progressContainer = nullptr;
        engine::GameObject* openButtonContainer = nullptr;
        // A filled image.
        engine::ui::Image* progressFillArea = nullptr;
        engine::ui::Text* progressText = nullptr;
        engine::ui::Button* openButton = nullptr;
        float progressAnimationDuration = 1.5f;
    };
    void SetSceneValues(const SceneValues& values);

    // Shows the chest's state: hidden when finished, else the bar moving to the progress, or open.
    void SetStatus();
    // The fill counts from the previous target; the text shows current (rounded, halves to even)
    // over the target.
    void UpdateProgress(float current, int previousTarget, int target);
    void ToggleOpenView(bool open);
    void OpenChest();
    void OnPopupClosed(const std::string& contentType);
    void OnRewardControllerDataLoaded(bool isDataFromServer);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SetStatusAfterDelay();
    void ShowEmptyBar();

    RewardChestType _rewardChestType = RewardChestType::Level;
    engine::ObjectRef<engine::GameObject> _elementContainer;
    engine::ObjectRef<engine::GameObject> _progressContainer;
    engine::ObjectRef<engine::GameObject> _openButtonContainer;
    engine::ObjectRef<engine::ui::Image> _progressFillArea;
    engine::ObjectRef<engine::ui::Text> _progressText;
    engine::ObjectRef<engine::ui::Button> _openButton;
    float _progressAnimationDuration = 1.5f;
    // The value the bar last settled on; -1 until first shown.
    int _current = -1;
    engine::TweenHandle _progressTween;
    engine::Subscription _dataLoaded;
    engine::Subscription _popupClosed;
    engine::Subscription _openClick;
};
