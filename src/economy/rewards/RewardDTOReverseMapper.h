#pragma once

#include "core/ObjectMapper.h"
#include "economy/rewards/RewardDTO.h"
#include "economy/rewards/RewardModel.h"

// A reward model to the record it is stored as.
class RewardDTOReverseMapper : public ObjectMapper<RewardModel, RewardDTO> {
public:
    RewardDTO Map(const RewardModel& source) override;
};
