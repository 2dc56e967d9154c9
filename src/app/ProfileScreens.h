#pragma once

#include <filesystem>
#include <string>

class ContentRegistry;
class ProfileController;
namespace engine {
class GameObject;
}

// The profile's screens: the settings popup, the new-account popup, the settings button and the
// profile controller with the privacy-policy address of assets/config/profile.json.
class ProfileScreens {
public:
    static constexpr const char* kFileName = "config/profile.json";

    static void RegisterScreens(ContentRegistry& registry);
    // The "privacyPolicyUrl" of the file; a missing or malformed file is logged and gives none.
    static std::string LoadPolicyUrl(const std::filesystem::path& file);
    // Under the main menu's panel, with the built-in file's address.
    static ProfileController& BuildProfileController(engine::GameObject& panel);
    // On the main menu's game page.
    static void BuildSettingsButton(engine::GameObject& gamePage, ProfileController& controller);
};
