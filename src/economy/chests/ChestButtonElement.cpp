/*
 * Keeps a chest button in step with the reward controller. Enabling it schedules a delayed refresh
 * or waits for the tables to load; both end in SetStatus, which hides the button, moves the bar or
 * shows the open button. Opening queues the chest popup and listens for its closing, which
 * refreshes again, so a claim moves the button on to the next entry. _current carries the bar's
 * last settled value from one refresh to the next.
 */
#include "economy/chests/ChestButtonElement.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "economy/chests/ChestPopupParam.h"
#include "economy/chests/RewardController.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "navigation/ContentTypes.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

namespace {

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

void ChestButtonElement::SetSceneValues(const SceneValues& values) {
    _rewardChestType = values.rewardChestType;
    _elementContainer = values.elementContainer;
    _progressContainer = values.progressContainer;
    _openButtonContainer = values.openButtonContainer;
    _progressFillArea = values.progressFillArea;
    _progressText = values.progressText;
    _openButton = values.openButton;
    _progressAnimationDuration = values.progressAnimationDuration;
}

void ChestButtonElement::Awake() {
    SetActive(_elementContainer, false);
}

void ChestButtonElement::OnEnable() {
    RewardController* rewards = RewardController::Instance();
    if (!rewards) return;
    if (rewards->IsDataLoaded()) {
        if (_current == -1) ShowEmptyBar();
        StartRoutine(SetStatusAfterDelay());
        return;
    }
    _dataLoaded = engine::Subscription(rewards->DataLoaded, [this](bool isDataFromServer) {
        OnRewardControllerDataLoaded(isDataFromServer);
    });
}

void ChestButtonElement::OnDisable() {
    _dataLoaded.Reset();
    _popupClosed.Reset();
    _progressTween.Kill();
    _openClick.Reset();
}

engine::Routine ChestButtonElement::SetStatusAfterDelay() {
    co_yield engine::WaitForSeconds{kStatusDelaySeconds};
    SetStatus();
}

void ChestButtonElement::OnRewardControllerDataLoaded(bool /*isDataFromServer*/) {
    // Only the first load after enabling refreshes the button; once the tables are there, later
    // enables take the delayed path instead.
    _dataLoaded.Reset();
    SetStatus();
}

void ChestButtonElement::ShowEmptyBar() {
    // Replacing the -1 marker gives the first tween a start of 0 and keeps later refreshes from
    // emptying the bar again.
    _current = 0;
    if (engine::ui::Image* fill = _progressFillArea.Get()) fill->SetFillAmount(0.0f);
    if (engine::ui::Text* text = _progressText.Get()) text->SetText("0/0");
}

void ChestButtonElement::SetStatus() {
    RewardController* rewards = RewardController::Instance();
    if (!rewards || !rewards->HasNextReward(_rewardChestType)) {
        SetActive(_elementContainer, false);
        return;
    }
    if (_current == -1) ShowEmptyBar();
    SetActive(_elementContainer, true);
    const RewardController::Progress progress = rewards->GetLevelProgress(_rewardChestType);
    // Nothing to animate, but the targets may have changed. With progress 10 and targets 10 then
    // 20, a claim turns the bar into "10/20" with an empty fill.
    if (_current == progress.current) {
        UpdateProgress(static_cast<float>(_current), progress.previousTarget, progress.target);
        ToggleOpenView(_current >= progress.target);
        return;
    }
    // The bar already settled at this target while the real progress lies beyond it, as when the
    // popup closes without a claim, so the chest is still ready.
    if (_current >= progress.target) {
        ToggleOpenView(true);
        return;
    }
    ToggleOpenView(false);
    // The bar stops at the target even if the player is further on. With progress 25 and targets
    // 10 and 20, it settles at 10; after the claim it runs from 10 to 20.
    const int end = std::min(progress.current, progress.target);
    _progressTween.Kill();
    _progressTween =
        engine::Tweens::To<float>(
            engine::ObjectRef<ChestButtonElement>(this), [this] { return static_cast<float>(_current); },
            [this, progress](float value) {
                UpdateProgress(value, progress.previousTarget, progress.target);
            },
            static_cast<float>(end), _progressAnimationDuration)
            .OnComplete([this, end, target = progress.target] {
                // _current keeps its old value while the bar moves and settles only here, so the
                // open button appears after the bar has arrived.
                _current = end;
                if (_current >= target) ToggleOpenView(true);
            });
}

void ChestButtonElement::UpdateProgress(float current, int previousTarget, int target) {
    if (engine::ui::Image* fill = _progressFillArea.Get()) {
        // With a previous target of 10, a target of 20 and a current value of 15, the fill is 0.5
        // and the text "15/20".
        const float span = static_cast<float>(target - previousTarget);
        // Two entries of one target leave no span: the bar is full once it is reached.
        fill->SetFillAmount(span > 0.0f ? (current - static_cast<float>(previousTarget)) / span
                                        : (current >= static_cast<float>(target) ? 1.0f : 0.0f));
    }
    if (engine::ui::Text* text = _progressText.Get())
        text->SetText(fmt::format("{}/{}", static_cast<long long>(std::nearbyint(current)), target));
}

void ChestButtonElement::ToggleOpenView(bool open) {
    SetActive(_openButtonContainer, open);
    SetActive(_progressContainer, !open);
    engine::ui::Button* button = _openButton.Get();
    if (!open) {
        // Repeated calls with open set keep the existing subscription, so a press runs OpenChest
        // once; leaving the open view drops it.
        _openClick.Reset();
    } else if (button && !_openClick.IsActive()) {
        _openClick = engine::Subscription(button->OnClick, [this] { OpenChest(); });
    }
}

void ChestButtonElement::OpenChest() {
    RewardController* rewards = RewardController::Instance();
    PopupManager* popups = Nav::Popup();
    if (!rewards || !popups || !rewards->HasNextReward(_rewardChestType)) return;
    popups->Register(
        std::make_shared<ChestPopupParam>(rewards->GetNextReward(_rewardChestType), _rewardChestType));
    _popupClosed = engine::Subscription(
        popups->Closed, [this](const std::string& contentType) { OnPopupClosed(contentType); });
}

void ChestButtonElement::OnPopupClosed(const std::string& contentType) {
    // Another popup's closing leaves the subscription waiting. By the time the chest popup closes
    // after a claim, the stored index has moved on, and SetStatus reads the new entry.
    if (contentType != ContentTypes::ChestRewardPopup) return;
    _popupClosed.Reset();
    SetStatus();
}
