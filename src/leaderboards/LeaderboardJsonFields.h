#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// The record reader's rule for one field: a missing or null key leaves the default; a value of the
// wrong type throws nlohmann::json::exception, a record that is not an object std::invalid_argument.
class LeaderboardJsonFields {
public:
    template <typename T>
    static void Read(const nlohmann::json& json, std::string_view key, T& field) {
        if (!json.is_object()) throw std::invalid_argument("A record is not a JSON object: " + json.dump());
        const auto found = json.find(key);
        if (found != json.end() && !found->is_null()) found->get_to(field);
    }
};
