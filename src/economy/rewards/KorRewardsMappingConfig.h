#pragma once

// Registers the rewards plugin's mappers with the type mapper.
class KorRewardsMappingConfig {
public:
    // The league reward content, then RewardDTO to RewardModel and back; pairs already registered
    // are left as they are.
    static void RegisterBaseRewardTypeMappers();
};
