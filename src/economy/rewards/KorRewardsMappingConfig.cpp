#include "economy/rewards/KorRewardsMappingConfig.h"

#include <memory>

#include "core/KorTypeMapper.h"
#include "economy/rewards/CustomRewardBase.h"
#include "economy/rewards/RewardDTOMapper.h"
#include "economy/rewards/RewardDTOReverseMapper.h"
#include "leaderboards/RewardMapper.h"

namespace {
template <typename TSource, typename TTarget, typename TMapper>
void RegisterIfAbsent() {
    if (!KorTypeMapper::GetMapper<TSource, TTarget>())
        KorTypeMapper::RegisterMapper<TSource, TTarget, TMapper>();
}
}  // namespace

void KorRewardsMappingConfig::RegisterBaseRewardTypeMappers() {
    RegisterIfAbsent<RewardDTO, std::shared_ptr<CustomRewardBase>, RewardMapper>();
    RegisterIfAbsent<RewardDTO, RewardModel, RewardDTOMapper>();
    RegisterIfAbsent<RewardModel, RewardDTO, RewardDTOReverseMapper>();
}
