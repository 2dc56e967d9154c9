/*
 * Registers the mappers between RewardDTO and RewardModel in both directions, each only when its
 * type pair has none yet, so repeated calls change nothing and a mapper registered earlier is
 * kept.
 */
#include "economy/rewards/KorRewardsMappingConfig.h"

#include "core/KorTypeMapper.h"
#include "economy/rewards/RewardDTOMapper.h"
#include "economy/rewards/RewardDTOReverseMapper.h"

namespace {
template <typename TSource, typename TTarget, typename TMapper>
void RegisterIfAbsent() {
    if (!KorTypeMapper::GetMapper<TSource, TTarget>())
        KorTypeMapper::RegisterMapper<TSource, TTarget, TMapper>();
}
}  // namespace

void KorRewardsMappingConfig::RegisterBaseRewardTypeMappers() {
    RegisterIfAbsent<RewardDTO, RewardModel, RewardDTOMapper>();
    RegisterIfAbsent<RewardModel, RewardDTO, RewardDTOReverseMapper>();
}
