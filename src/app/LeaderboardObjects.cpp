/*
 * Creates the scene object that carries the leaderboard controller and hands it two picture sets:
 * country flags read from a folder on disk, with a default flag beside them, and avatars made in
 * code.
 */
#include "app/LeaderboardObjects.h"

#include <memory>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "leaderboards/AvatarArt.h"
#include "leaderboards/LeaderboardController.h"

namespace {

// Where the Debian package iso-flags-png-320x240 keeps its pictures, one per lower-case code.
constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240";
constexpr glm::ivec2 kFlagSize{64, 48};

// The package's flag of no country, else a plain grey one.
std::shared_ptr<engine::Sprite> DefaultFlag() {
    // LoadFlag answers null when it has no picture to give, and the grey image then takes over, so
    // the container gets a default flag either way.
    if (auto generic =
            CountryFlagsDictionary::LoadFlag(std::string(kFlagFolder) + "/_generic.png", kFlagSize))
        return generic;
    return engine::Sprite::FromImage(
        "DefaultFlag",
        std::make_shared<engine::Image>(kFlagSize.x, kFlagSize.y, engine::Color{0.85f, 0.85f, 0.85f, 1.0f}));
}

}  // namespace

void LeaderboardObjects::Build(engine::Scene& scene) {
    PlayerIconContainer icons;
    // Pushed in index order, so position i in the container holds avatar i.
    for (int i = 0; i < PlayerIconContainer::kAvatarCount; ++i)
        icons.Icons.push_back(engine::Sprite::FromImage("Avatar" + std::to_string(i), AvatarArt::Avatar(i)));
    scene.CreateObject("LeaderboardController")
        .AddComponent<LeaderboardController>()
        .SetContainers(
            CountryFlagsContainer(DefaultFlag(), CountryFlagsDictionary::FromFolder(kFlagFolder, kFlagSize)),
            std::move(icons));
}
