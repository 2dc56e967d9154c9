/*
 * Takes server rewards from their arrival to their claim. AddRewards filters and stores the
 * records, ExtractAndMergeRewards maps them to models and folds those with equal descriptors
 * together, NotifyRewardsAsPack writes the merged models back to the list and registers popups,
 * and ClaimReward removes and settles a record. These steps share the unclaimed list in
 * RewardData, and _pendingRewardIds keeps a reward from being announced again before it is
 * claimed.
 */
#include "economy/rewards/KorRewardsController.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "core/KorTypeMapper.h"
#include "economy/rewards/KorRewardPopupParams.h"
#include "economy/rewards/KorRewardsMappingConfig.h"
#include "economy/rewards/RewardData.h"
#include "economy/rewards/RewardSourceType.h"
#include "gamedata/LeaderboardConfig.h"
#include "navigation/Nav.h"
#include "navigation/PopupManager.h"

namespace {
// Registers the base mappers before the lookup, so callers need no setup of their own; pairs that
// already have a mapper keep it on repeated calls.
template <typename TSource, typename TTarget>
std::unique_ptr<ObjectMapper<TSource, TTarget>> MapperOf() {
    KorRewardsMappingConfig::RegisterBaseRewardTypeMappers();
    return KorTypeMapper::GetMapper<TSource, TTarget>();
}

// Serves the log lines only; whether two records are the same reward is decided by their source
// type and id.
std::size_t HashOf(const RewardDTO& record) {
    return std::hash<std::string>{}(record.ToString());
}

nlohmann::ordered_json JsonOf(const std::vector<RewardModel>& rewards) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const RewardModel& model : rewards) {
        nlohmann::ordered_json entry;
        entry["SourceType"] = model.SourceType;
        entry["SourceId"] = model.SourceId;
        // A model without content is written with a JSON null.
        entry["CustomReward"] = model.CustomReward ? model.CustomReward->ToJson() : nlohmann::ordered_json();
        list.push_back(std::move(entry));
    }
    return list;
}

void RegisterPopup(std::shared_ptr<PopupParams> params) {
    if (PopupManager* popups = Nav::Popup()) popups->Register(std::move(params));
}
}  // namespace

const OstLog& KorRewardsController::Log() {
    static const OstLog log("KorRewardsController", DebugLevels::Info);
    return log;
}

KorGmRewards& KorRewardsController::Rewards() {
    static KorGmRewards rewards;
    return rewards;
}

void KorRewardsController::AddRewards(const RewardCollectionDTO& collection) {
    RewardData& data = RewardData::Instance();
    ObservableList<RewardDTO>& unclaimed = data.UnclaimedRewards();
    for (const RewardDTO& record : collection.rewards) {
        // The content is not compared: both source fields alone identify a reward. The list is
        // searched anew for each record, so a repeat inside one collection is caught too; of two
        // records with id 1:7 only the first is stored.
        const bool stored = std::any_of(unclaimed.begin(), unclaimed.end(), [&](const RewardDTO& held) {
            return held.sourceType == record.sourceType && held.sourceId == record.sourceId;
        });
        if (stored) continue;
        // A claimed record has left the list, so the check above no longer finds it; the settled
        // ids still do.
        if (data.IsSettled(record.GetId())) {
            Log().Info(fmt::format("Reward {0} was settled before and is not stored again", record.GetId()));
            continue;
        }
        unclaimed.Add(record);
        data.SaveUnclaimedRewards();
    }
}

bool KorRewardsController::HasRewards() {
    return RewardData::Instance().UnclaimedRewards().Count() > 0;
}

void KorRewardsController::NotifyRewards() {
    if (HasRewards()) NotifyRewardsAsPack(ExtractAndMergeRewards());
}

// Builds a new vector and leaves the list itself unchanged; NotifyRewardsAsPack replaces the list
// with the result. For example, records 1:7 and 1:8 with equal descriptors give one model with id
// 1:7 that has absorbed the amounts of 1:8, and 1:8 is settled.
std::vector<RewardModel> KorRewardsController::ExtractAndMergeRewards() {
    const auto mapper = MapperOf<RewardDTO, RewardModel>();
    RewardData& data = RewardData::Instance();
    std::vector<RewardModel> result;
    for (const RewardDTO& record : data.UnclaimedRewards()) {
        RewardModel model = mapper->Map(record);
        // Because models without content never enter the result, the search below can dereference
        // the content of each earlier model without a null check.
        if (!model.CustomReward || !model.CustomReward->Validate()) continue;
        const std::string descriptor = model.CustomReward->GetDescriptor();
        const auto similar = std::find_if(result.begin(), result.end(), [&](const RewardModel& earlier) {
            return earlier.CustomReward->GetDescriptor() == descriptor;
        });
        if (similar == result.end()) {
            result.push_back(std::move(model));
            continue;
        }
        similar->CustomReward->Merge(*model.CustomReward);
        // Its amount is now paid with the earlier reward.
        data.Settle(model.GetId());
    }
    return result;
}

void KorRewardsController::NotifyRewardsAsPack(const std::vector<RewardModel>& rewards) {
    Log().Debug("Begin notify: " + JsonOf(rewards).dump());
    const auto reverseMapper = MapperOf<RewardModel, RewardDTO>();
    ObservableList<RewardDTO>& unclaimed = RewardData::Instance().UnclaimedRewards();
    // Cleared before the loop so that records merged into another one disappear from the list;
    // their amounts are in the model that absorbed them.
    unclaimed.Clear();
    for (const RewardModel& model : rewards) {
        const RewardDTO record = reverseMapper->Map(model);
        unclaimed.Add(record);
        Log().Debug(fmt::format("Request to notify with popup => reward id: {0}", HashOf(record)));
        const std::string id = model.GetId();
        // The record was added back above, before this check, so a pending reward stays in the
        // list and only a second popup is avoided.
        if (std::find(_pendingRewardIds.begin(), _pendingRewardIds.end(), id) != _pendingRewardIds.end())
            continue;
        Log().Debug(fmt::format("Not pending, notify reward: {0} => {1}", HashOf(record), record.ToString()));
        if (model.SourceType == RewardSourceType::Leaderboard) {
            if (LeaderboardConfig::Instance().LeaderboardEnabled) {
                if (LeagueRewardPopup) RegisterPopup(LeagueRewardPopup(model));
            } else {
                unclaimed.Remove(record);
            }
        }
        _pendingRewardIds.push_back(id);
    }
}

// The popup passes the id of the model it showed, which for a merged reward is the id of the first
// record. Dropping the pending id and settling belong together with the removal: the id is no
// longer waiting for a popup, and AddRewards turns the same reward away if it arrives again.
void KorRewardsController::ClaimReward(const std::string& rewardId) {
    RewardData& data = RewardData::Instance();
    ObservableList<RewardDTO>& unclaimed = data.UnclaimedRewards();
    const auto found = std::find_if(unclaimed.begin(), unclaimed.end(),
                                    [&](const RewardDTO& record) { return record.GetId() == rewardId; });
    if (found != unclaimed.end()) {
        // RemoveAt takes an index, hence the distance from the start; the iterator is not used
        // after the removal.
        unclaimed.RemoveAt(static_cast<std::size_t>(found - unclaimed.begin()));
        std::erase(_pendingRewardIds, rewardId);
        data.Settle(rewardId);
    }
    data.SaveUnclaimedRewards();
}

// The source fills both parts of the id, so source 5 gives "5:5". Closing the popup passes that id
// to ClaimReward, which removes and settles nothing when no stored record has it.
void KorRewardsController::QuickReward(int rewardSource, std::shared_ptr<CustomRewardBase> reward) {
    RewardModel model;
    model.SourceType = rewardSource;
    model.SourceId = rewardSource;
    model.CustomReward = std::move(reward);
    RegisterPopup(std::make_shared<KorRewardPopupParams>(std::move(model)));
}
