#pragma once

#include <string_view>

// Content keys of reward amounts.
class RewardTypes {
public:
    static constexpr std::string_view SoftCurrency = "SoftCurrency";
};
