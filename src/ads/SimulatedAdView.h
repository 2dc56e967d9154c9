#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// Draws what the simulated ad network shows: its banner strip and its full-screen placeholder ad
// with the countdown and the skip button. Shows nothing while another network is installed.
class SimulatedAdView : public engine::Component {
public:
    // Set with the scene.
    engine::ObjectRef<engine::GameObject> BannerStrip;
    engine::ObjectRef<engine::GameObject> FullScreenAd;
    engine::ObjectRef<engine::ui::Text> CountdownText;
    engine::ObjectRef<engine::ui::Button> SkipButton;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    static void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active);

    engine::Subscription _skipClicked;
};
