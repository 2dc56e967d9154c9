#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

// The content of a server reward: it lists, describes, validates and merges itself.
class CustomRewardBase {
public:
    virtual ~CustomRewardBase() = default;

    // The amounts a reward popup shows, by content key.
    virtual std::vector<std::pair<std::string, float>> Enumerate() const = 0;
    // Rewards with equal descriptors are of one kind and may be merged.
    virtual std::string GetDescriptor() const = 0;
    virtual bool Validate() const = 0;
    // Absorbs the amounts of a reward with the same descriptor.
    virtual void Merge(const CustomRewardBase& similarReward) = 0;
    // The record the content is stored as, keyed by field name.
    virtual nlohmann::ordered_json ToJson() const = 0;
};
