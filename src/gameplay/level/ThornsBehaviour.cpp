/*
 * Merges danger signals from the ring and from the lose condition into one glow. Animate keeps the
 * list of sources now in danger and switches the glow on while it has entries, off once it is
 * empty. Starting and stopping share one tween list, which is cleared before new tweens are made.
 */
#include "gameplay/level/ThornsBehaviour.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "gameplay/level/LoseGameCondition.h"
#include "gameplay/ring/BallSortingController.h"

namespace {
constexpr float kGlowSeconds = 0.5f;
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void ThornsBehaviour::SetGlowRenderers(const std::vector<engine::SpriteRenderer*>& renderers) {
    _glowRenderers.assign(renderers.begin(), renderers.end());
}

void ThornsBehaviour::Awake() {
    auto animate = [this](bool isDanger, DangerType source, int amount) {
        Animate(isDanger, source, amount);
    };
    _ringDanger = engine::Subscription(BallSortingController::Danger, animate);
    _conditionDanger = engine::Subscription(LoseGameCondition::Danger, animate);
}

void ThornsBehaviour::OnDestroy() {
    _ringDanger.Reset();
    _conditionDanger.Reset();
}

void ThornsBehaviour::Animate(bool isDanger, DangerType source, int) {
    // Each source is listed at most once, so repeated signals don't pile up and a single all-clear
    // removes it. With two sources on, clearing one keeps the glow; clearing the second ends it.
    auto found = std::find(_dangers.begin(), _dangers.end(), source);
    if (isDanger && found == _dangers.end()) _dangers.push_back(source);
    if (!isDanger && found != _dangers.end()) _dangers.erase(found);
    if (_dangers.empty()) {
        StopAnimation();
    } else {
        StartAnimation();
    }
}

void ThornsBehaviour::StartAnimation() {
    // A further danger signal leaves the running pulse alone instead of restarting it.
    if (_isAnimating) return;
    _isAnimating = true;
    // Kills a fade to white that may still be running, which would otherwise write the same
    // colours as the pulse.
    CleanTweens();
    for (const auto& glow : _glowRenderers) {
        if (engine::SpriteRenderer* renderer = glow.Get()) _tweens.push_back(ToColor(*renderer, kRed, true));
    }
}

void ThornsBehaviour::StopAnimation() {
    // An all-clear without a running pulse changes nothing.
    if (!_isAnimating) return;
    _isAnimating = false;
    CleanTweens();
    for (const auto& glow : _glowRenderers) {
        if (engine::SpriteRenderer* renderer = glow.Get())
            _tweens.push_back(ToColor(*renderer, kWhite, false));
    }
}

void ThornsBehaviour::CleanTweens() {
    for (engine::TweenHandle& tween : _tweens) tween.Kill();
    _tweens.clear();
}

engine::TweenHandle ThornsBehaviour::ToColor(engine::SpriteRenderer& renderer, const engine::Color& color,
                                             bool loop) {
    engine::TweenHandle tween = engine::Tweens::To<engine::Color>(
        renderer, [&renderer] { return renderer.GetColor(); },
        [&renderer](engine::Color value) { renderer.SetColor(value); }, color, kGlowSeconds);
    tween.SetEase(engine::Ease::Linear);
    // Loops without end, swinging between the colour at the start and the target, 0.5 s each way;
    // only killing the tween stops it.
    if (loop) tween.SetLoops(-1, engine::LoopType::Yoyo);
    return tween;
}
