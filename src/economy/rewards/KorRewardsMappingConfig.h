#pragma once

// Registers the rewards plugin's mappers with the type mapper.
class KorRewardsMappingConfig {
public:
    // RewardDTO to RewardModel and back; pairs already registered are left as they are. The content
    // of a reward is read by the mapper its source registers (the leaderboards' for league rewards).
    static void RegisterBaseRewardTypeMappers();
};
