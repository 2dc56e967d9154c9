/*
 * Serializes a model's content into the record's reward field as compact JSON text.
 */
#include "economy/rewards/RewardDTOReverseMapper.h"

RewardDTO RewardDTOReverseMapper::Map(const RewardModel& source) {
    return RewardDTO(source.SourceType, source.SourceId,
                     source.CustomReward ? source.CustomReward->ToJson().dump() : "");
}
