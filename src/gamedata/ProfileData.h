#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// The player's profile: display name and picture.
class ProfileData {
public:
    ProfileData() = default;
    ProfileData(std::string name, int profilePictureIndex);

    std::string Name = "Username";
    int ProfilePictureIndex = 0;

    bool operator==(const ProfileData&) const = default;
};

void to_json(nlohmann::json& json, const ProfileData& profile);
// Keys the text lacks keep their defaults.
void from_json(const nlohmann::json& json, ProfileData& profile);
