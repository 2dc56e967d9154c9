/*
 * Converts the profile to and from the JSON record that PlayerData keeps in the preference store.
 */
#include "gamedata/ProfileData.h"

#include <nlohmann/json.hpp>

ProfileData::ProfileData(std::string name, int profilePictureIndex)
    : Name(std::move(name)), ProfilePictureIndex(profilePictureIndex) {}

void to_json(nlohmann::json& json, const ProfileData& profile) {
    json = nlohmann::json{{"Name", profile.Name}, {"ProfilePictureIndex", profile.ProfilePictureIndex}};
}

void from_json(const nlohmann::json& json, ProfileData& profile) {
    // A fresh object supplies the fallbacks, so they are defined only in the class: "{}" gives
    // "Username" and picture 0.
    const ProfileData defaults;
    profile.Name = json.value("Name", defaults.Name);
    profile.ProfilePictureIndex = json.value("ProfilePictureIndex", defaults.ProfilePictureIndex);
}
