/*
 * Copies the source fields of a record and lets the registered content mapper, if there is one,
 * build the content from the whole record. Without such a mapper CustomReward stays null, and
 * ExtractAndMergeRewards leaves the reward out.
 */
#include "economy/rewards/RewardDTOMapper.h"

#include <memory>

#include "core/KorTypeMapper.h"
#include "economy/rewards/CustomRewardBase.h"
#include "engine/Log.h"

RewardModel RewardDTOMapper::Map(const RewardDTO& source) {
    engine::Log::Info("source : " + source.ToString());
    engine::Log::Info("source.SourceType : " + std::to_string(source.sourceType));
    engine::Log::Info("source.SourceId : " + std::to_string(source.sourceId));
    RewardModel model;
    model.SourceType = source.sourceType;
    model.SourceId = source.sourceId;
    if (auto contentMapper = KorTypeMapper::GetMapper<RewardDTO, std::shared_ptr<CustomRewardBase>>()) {
        model.CustomReward = contentMapper->Map(source);
    }
    return model;
}
