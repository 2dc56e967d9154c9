#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/RewardedAdTrigger.h"
#include "core/ScientificFloat.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Easing.h"
#include "gameplay/panels/GameOverPanel.h"
#include "gameplay/victory/BonusArea.h"
#include "gameplay/victory/VictoryPanelParams.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

// The panel after a won level: the level score and a swinging bonus arrow that a rewarded video
// turns into a multiplied score or free rainbow balls.
class VictoryPanel : public GameOverPanel {
public:
    static constexpr const char* TitlePrefix = "LEVEL ";
    static constexpr const char* TitleSuffix = " COMPLETED";
    // Real seconds the bonus stars fly before the panel closes.
    static constexpr float PointsCloseDelay = 1.2f;
    static constexpr const char* CloseRoutineKey = "VictoryPanelClose";

    // Scene values.
    struct SceneValues {
        engine::ui::Button* multiplyButton = nullptr;
        engine::ui::Button* noThanksButton = nullptr;
        engine::Transform* gauge = nullptr;
        engine::ui::Text* pointsText = nullptr;
        engine::ui::Text* levelText = nullptr;
        // Says what the rainbow-ball area gives.
        engine::ui::Text* ballRewardText = nullptr;
        engine::Ease easeType = engine::Ease::InCubic;
        float startingRotation = 105.0f;
        float endingRotation = -105.0f;
        std::string rewardedReason;
        RewardedTriggerPipe rewardedPipe;
    };
    void SetSceneValues(SceneValues values);

    using PanelView::Open;
    void Open(std::shared_ptr<PanelParams> params) override;
    void Close() override;

    // The four areas of the gauge, in list order; what the gauge's tiles are drawn from.
    static std::vector<BonusArea> Areas(float rainbowBalls);
    // What the ball-reward caption reads: "+2 FREE RAINBOW BALLS".
    static std::string BallRewardCaption(int balls);

    void Initialize();
    void DefineAreaValues();
    void ArrowMovement();
    void Stop();
    void MultiplyButtonPressed();
    BonusArea GetCurrentAreaFromList(float angle) const;
    void OnAdFinished();
    void Dispose();

    const std::vector<BonusArea>& BonusAreas() const { return bonusAreas; }
    const ScientificFloat& Points() const { return _points; }
    bool WaitingForAd() const { return _waitingForAd; }

protected:
    void OnDestroy() override;

private:
    void SetButtonsInteractable(bool interactable);
    void EndAdWait();
    void HandOver();
    void CloseAfterPayout();

    engine::ObjectRef<engine::ui::Button> _multiplyButton;
    engine::ObjectRef<engine::ui::Button> _noThanksButton;
    // The arrow's object on the interface.
    engine::ObjectRef<engine::GameObject> _gauge;
    engine::Ease _easeType = engine::Ease::InCubic;
    std::unique_ptr<RewardedAdTrigger> _rewardedTrigger = std::make_unique<RewardedAdTrigger>();
    engine::ObjectRef<engine::ui::Text> _pointsText;
    engine::ObjectRef<engine::ui::Text> _levelText;
    engine::ObjectRef<engine::ui::Text> _ballRewardText;
    float _startingRotation = 105.0f;
    float _endingRotation = -105.0f;
    bool _waitingForAd = false;
    std::vector<BonusArea> bonusAreas;
    ScientificFloat _points;
    std::shared_ptr<VictoryPanelParams> _victoryPanelParams;

    // The points of this opening reached the score controller.
    bool _handedOver = false;
    bool _closePending = false;
    engine::Subscription _noThanksClick;
    engine::Subscription _multiplyClick;
};
