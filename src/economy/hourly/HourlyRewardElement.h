#pragma once

#include "ads/RewardedClaimElement.h"
#include "core/DateTime.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The main menu's hourly coin gift: free once its clock has run out, which the claim restarts; while
// the clock runs, as often as a rewarded video is watched. The clock is the device's local clock.
class HourlyRewardElement : public RewardedClaimElement {
public:
    static inline const std::string ClaimDateTimeKey = "hourlyReward_claimDateTime";

    // Raised by every state evaluation: whether a free claim is available.
    static inline engine::Event<bool> HourlyRewardStateChanged;

    struct SceneValues {
        engine::ui::Button* claimButton = nullptr;
        engine::ui::Button* rewardedClaimButton = nullptr;
        engine::ui::Text* remainingTimeText = nullptr;
        engine::ui::Text* rewardCoinText = nullptr;
        // Holds the whole reward view, below the element's own object.
        engine::GameObject* container = nullptr;
        // Where the coins fly from.
        engine::GameObject* coinIcon = nullptr;
    };
    void SetSceneValues(const SceneValues& values);

    // From when the next free claim is allowed; the current local time when none was stored.
    static DateTime ClaimDateTime();
    static void SetClaimDateTime(DateTime time);

    void OnClaimClicked();
    void OnRewardedClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetState();
    void ShowRemainingTime();
    void Claim();

    engine::ObjectRef<engine::ui::Button> _claimButton;
    engine::ObjectRef<engine::ui::Button> _rewardedClaimButton;
    engine::ObjectRef<engine::ui::Text> _remainingTimeText;
    engine::ObjectRef<engine::ui::Text> _rewardCoinText;
    engine::ObjectRef<engine::GameObject> _container;
    engine::ObjectRef<engine::GameObject> _coinIcon;
    engine::Subscription _claimClicked;
    engine::Subscription _rewardedClicked;
    // Seconds until the free claim.
    float _dif = 0.0f;
    bool _canClaim = false;
};
