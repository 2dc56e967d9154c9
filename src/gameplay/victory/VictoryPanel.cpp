/*
 * Runs the victory panel from opening to payout. Opening fills the texts, rebuilds the bonus areas
 * and sets the gauge swinging; the multiply button freezes it and asks for a rewarded video. On
 * success the frozen angle picks an area, which either multiplies the score or adds free rainbow
 * balls. Whichever way the panel closes, the score goes to the score controller once per opening,
 * guarded by a flag that Open clears.
 */
#include "gameplay/victory/VictoryPanel.h"

#include <cmath>
#include <glm/glm.hpp>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "core/Extensions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gamedata/GameConfig.h"
#include "gamedata/PlayerData.h"
#include "gameplay/score/FloatingTextController.h"
#include "gameplay/score/ScoreController.h"

namespace {

// The angle in the signed range -180..180.
float SignedAngle(float degrees) {
    // The areas use signed degrees, so a rotation read back as 255 must become -105 to match the
    // last one; 105 stays as it is.
    float angle = std::fmod(degrees, 360.0f);
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    return angle;
}

}  // namespace

void VictoryPanel::SetSceneValues(SceneValues values) {
    _multiplyButton = values.multiplyButton;
    _noThanksButton = values.noThanksButton;
    _gauge = values.gauge ? &values.gauge->gameObject() : nullptr;
    _pointsText = values.pointsText;
    _levelText = values.levelText;
    _ballRewardText = values.ballRewardText;
    _easeType = values.easeType;
    _startingRotation = values.startingRotation;
    _endingRotation = values.endingRotation;
    _rewardedTrigger =
        std::make_unique<RewardedAdTrigger>(std::move(values.rewardedReason), std::move(values.rewardedPipe));
}

void VictoryPanel::Open(std::shared_ptr<PanelParams> params) {
    // Null or parameters of another type end here, before any state changes or the panel opens.
    auto victory = std::dynamic_pointer_cast<VictoryPanelParams>(params);
    if (!victory) return;
    _victoryPanelParams = victory;
    _points = victory->Score;
    _handedOver = false;
    if (_levelText) _levelText->SetText(TitlePrefix + std::to_string(victory->Level) + TitleSuffix);
    if (_pointsText) _pointsText->SetText(Extensions::Beautify(victory->Score, 2));
    Initialize();
    PanelView::Open(std::move(params));
}

void VictoryPanel::Initialize() {
    if (_gauge) _gauge->transform().SetLocalEulerAngles({0.0f, 0.0f, _startingRotation});
    DefineAreaValues();
    ArrowMovement();
    // The IsActive checks keep a second opening without a close between from subscribing twice,
    // which would run the handler twice per click.
    if (_noThanksButton && !_noThanksClick.IsActive())
        _noThanksClick = engine::Subscription(_noThanksButton->OnClick, [this] { Close(); });
    if (_multiplyButton && !_multiplyClick.IsActive())
        _multiplyClick = engine::Subscription(_multiplyButton->OnClick, [this] { MultiplyButtonPressed(); });
}

std::vector<BonusArea> VictoryPanel::Areas(float rainbowBalls) {
    return {
        BonusArea(105.0f, 56.0f, BonusType::PointsBonus, 3.0f),
        BonusArea(56.0f, -38.0f, BonusType::PointsBonus, 5.0f),
        BonusArea(-38.0f, -81.0f, BonusType::PointsBonus, 10.0f),
        BonusArea(-81.0f, -105.0f, BonusType::BallReward, rainbowBalls),
    };
}

std::string VictoryPanel::BallRewardCaption(int balls) {
    return fmt::format("+{} FREE RAINBOW BALL{}", balls, balls == 1 ? "" : "S");
}

void VictoryPanel::DefineAreaValues() {
    // Rebuilt on each opening, so the rainbow amount is the one of this victory.
    bonusAreas = Areas(static_cast<float>(GameConfig::Instance().BonusRainbowBallRewardAmount.Value()));
    if (!_ballRewardText) return;
    for (const BonusArea& area : bonusAreas)
        if (area.BonusType == BonusType::BallReward)
            _ballRewardText->SetText(BallRewardCaption(static_cast<int>(std::floor(area.RewardAmount))));
}

void VictoryPanel::ArrowMovement() {
    if (!_gauge) return;
    _gauge->transform().SetLocalEulerAngles({0.0f, 0.0f, _startingRotation});
    // From 105 to -105 the arrow has to sweep 210 degrees through 0. The shorter way round is 150
    // degrees through 180, where no area lies, hence the rotate mode.
    engine::TransformTweens::LocalRotate(_gauge->transform(), {0.0f, 0.0f, _endingRotation},
                                         GameConfig::Instance().BonusArrowMoveTime.Value(),
                                         engine::RotateMode::Beyond360)
        .SetEase(_easeType)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(engine::TweenUpdate::Scaled);
}

void VictoryPanel::Stop() {
    if (_gauge) engine::Tweens::KillTweensOf(_gauge);
}

void VictoryPanel::MultiplyButtonPressed() {
    if (_waitingForAd) return;
    // The gauge must stand still from here on, because OnAdFinished reads its angle only after the
    // video.
    Stop();
    SetButtonsInteractable(false);
    _waitingForAd = true;
    // The video can end after the panel is gone, so the callbacks hold a reference they can test
    // instead of a bare this.
    engine::ObjectRef<VictoryPanel> self(this);
    _rewardedTrigger
        ->OnSuccess([self] {
            if (!self) return;
            self->OnAdFinished();
            self->EndAdWait();
        })
        .OnFail([self] {
            if (!self) return;
            self->SetButtonsInteractable(true);
            self->EndAdWait();
            // The swing begins again from the starting rotation, not from the angle where it was
            // stopped.
            self->ArrowMovement();
        });
    _rewardedTrigger->Trigger();
}

void VictoryPanel::EndAdWait() {
    _rewardedTrigger->Dispose();
    _waitingForAd = false;
}

BonusArea VictoryPanel::GetCurrentAreaFromList(float angle) const {
    // Neighbouring areas share a bound and the first match wins: exactly 56 lies in both of the
    // first two areas and pays the factor 3, not 5. An angle in no area yields a points bonus with
    // the factor 0.
    for (const BonusArea& area : bonusAreas)
        if (area.IsArrowInArea(angle)) return area;
    return BonusArea(0.0f, 0.0f, BonusType::PointsBonus, 0.0f);
}

void VictoryPanel::OnAdFinished() {
    const float angle = _gauge ? SignedAngle(_gauge->transform().LocalEulerAngles().z) : 0.0f;
    const BonusArea area = GetCurrentAreaFromList(angle);
    switch (area.BonusType) {
        case BonusType::BallReward:
            PlayerData::SetRainbowBallFreeUsages(PlayerData::RainbowBallFreeUsages() +
                                                 static_cast<int>(std::floor(area.RewardAmount)));
            // _points was not multiplied on this path, so closing hands over the plain level score
            // along with the balls.
            Close();
            break;
        case BonusType::PointsBonus: {
            // The factor is applied to the level's own score: 200 points with the arrow at 0
            // degrees fall in the second area and become 1000.
            const ScientificFloat levelScore = _victoryPanelParams ? _victoryPanelParams->Score : _points;
            _points = levelScore * ScientificFloat(area.RewardAmount);
            // Handed over now, so a quit while the stars fly keeps the bonus the video paid for.
            HandOver();
            if (FloatingTextController* texts = FloatingTextController::Instance())
                texts->ShowPointsText(_points, glm::vec3(0.0f));
            CloseAfterPayout();
            break;
        }
    }
}

void VictoryPanel::CloseAfterPayout() {
    // Close clears this flag, so if the panel closes before the delay is over, the waiting
    // callback does nothing.
    _closePending = true;
    CoroutineController::DoAfterGivenTime(
        *this, PointsCloseDelay,
        [this] {
            if (_closePending) Close();
        },
        CloseRoutineKey, true, true);
}

void VictoryPanel::HandOver() {
    // Both the points payout and every Close come through here; without the flag a multiplied
    // score would be handed over twice.
    if (_handedOver) return;
    _handedOver = true;
    if (ScoreController* score = ScoreController::Instance()) score->VictoryScreenClosing(_points);
}

// Puts the panel back into its opening state. The click subscriptions are reset too, which lets
// the next Initialize subscribe again.
void VictoryPanel::Dispose() {
    HandOver();
    _noThanksClick.Reset();
    _multiplyClick.Reset();
    Stop();
    if (_gauge) _gauge->transform().SetLocalEulerAngles({0.0f, 0.0f, _startingRotation});
    SetButtonsInteractable(true);
}

void VictoryPanel::Close() {
    // Cleared first so that a delayed close still waiting cannot close the panel a second time.
    // Dispose then hands the score over before the base class closes.
    _closePending = false;
    Dispose();
    GameOverPanel::Close();
    ClaimButtonClicked();
}

void VictoryPanel::SetButtonsInteractable(bool interactable) {
    if (_multiplyButton) _multiplyButton->SetInteractable(interactable);
    if (_noThanksButton) _noThanksButton->SetInteractable(interactable);
}

void VictoryPanel::OnDestroy() {
    // The delayed close captures this, so it must not run once the panel is destroyed.
    CoroutineController::StopCoroutine(CloseRoutineKey);
    _rewardedTrigger->Dispose();
    GameOverPanel::OnDestroy();
}
