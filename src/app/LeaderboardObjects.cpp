#include "app/LeaderboardObjects.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "leaderboards/LeaderboardController.h"

namespace {

constexpr int kArtSize = 64;

// A disc in its own hue: avatars differ by colour until drawn ones replace them.
std::shared_ptr<engine::Sprite> Avatar(int index) {
    const float hue = static_cast<float>(index) / PlayerIconContainer::kAvatarCount;
    const engine::Color colour{0.5f + 0.5f * std::cos(6.2831853f * hue),
                               0.5f + 0.5f * std::cos(6.2831853f * (hue - 0.333f)),
                               0.5f + 0.5f * std::cos(6.2831853f * (hue - 0.667f)), 1.0f};
    auto image = std::make_shared<engine::Image>(kArtSize, kArtSize);
    const float radius = kArtSize / 2.0f;
    for (int y = 0; y < kArtSize; ++y) {
        for (int x = 0; x < kArtSize; ++x) {
            const float dx = x + 0.5f - radius;
            const float dy = y + 0.5f - radius;
            if (dx * dx + dy * dy <= radius * radius) image->SetPixel(x, y, colour);
        }
    }
    return engine::Sprite::FromImage("Avatar" + std::to_string(index), std::move(image));
}

std::shared_ptr<engine::Sprite> DefaultFlag() {
    auto image =
        std::make_shared<engine::Image>(kArtSize, kArtSize * 2 / 3, engine::Color{0.85f, 0.85f, 0.85f, 1.0f});
    return engine::Sprite::FromImage("DefaultFlag", std::move(image));
}

}  // namespace

void LeaderboardObjects::Build(engine::Scene& scene) {
    PlayerIconContainer icons;
    for (int i = 0; i < PlayerIconContainer::kAvatarCount; ++i) icons.Icons.push_back(Avatar(i));
    scene.CreateObject("LeaderboardController")
        .AddComponent<LeaderboardController>()
        .SetContainers(CountryFlagsContainer(DefaultFlag(), {}), std::move(icons));
}
