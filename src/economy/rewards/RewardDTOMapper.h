#pragma once

#include "core/ObjectMapper.h"
#include "economy/rewards/RewardDTO.h"
#include "economy/rewards/RewardModel.h"

// A stored reward to its model, with the content the registered content mapper makes of it.
class RewardDTOMapper : public ObjectMapper<RewardDTO, RewardModel> {
public:
    RewardModel Map(const RewardDTO& source) override;
};
