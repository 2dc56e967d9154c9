#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/ring/DangerType.h"

namespace engine {
class SpriteRenderer;
}

// The thorn border around the ring: glows red while any danger signal is on.
class ThornsBehaviour : public engine::Component {
public:
    // Scene value: the thorn parts whose colour is animated.
    void SetGlowRenderers(const std::vector<engine::SpriteRenderer*>& renderers);

    void Animate(bool isDanger, DangerType source, int amount);
    bool IsAnimating() const { return _isAnimating; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartAnimation();
    void StopAnimation();
    void CleanTweens();
    engine::TweenHandle ToColor(engine::SpriteRenderer& renderer, const engine::Color& color, bool loop);

    std::vector<engine::ObjectRef<engine::SpriteRenderer>> _glowRenderers;
    bool _isAnimating = false;
    std::vector<DangerType> _dangers;
    std::vector<engine::TweenHandle> _tweens;
    engine::Subscription _ringDanger;
    engine::Subscription _conditionDanger;
};
