/*
 * Builds the id through RewardDTO::IdOf, so a model and its record have the same one.
 */
#include "economy/rewards/RewardModel.h"

#include "economy/rewards/RewardDTO.h"

std::string RewardModel::GetId() const {
    return RewardDTO::IdOf(SourceType, SourceId);
}
