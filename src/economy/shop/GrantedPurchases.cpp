/*
 * Keeps the ids of granted transactions in a set that is stored in the preferences as JSON. The
 * set is read on the first use by either public method, and Add writes it back whole.
 */
#include "economy/shop/GrantedPurchases.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/Preferences.h"

bool GrantedPurchases::Contains(const std::string& transactionId) const {
    return Loaded().contains(transactionId);
}

void GrantedPurchases::Add(const std::string& transactionId) {
    // Without this load, a first Add would store a set holding just the new id over the earlier
    // ones.
    Loaded();
    _ids.insert(transactionId);
    platform::Preferences::SetString(Key, nlohmann::json(_ids).dump());
}

const std::set<std::string>& GrantedPurchases::Loaded() const {
    if (_loaded) return _ids;
    // Marked before the read, so unreadable text is handled once and later calls use the set in
    // memory.
    _loaded = true;
    const std::string text = platform::Preferences::GetString(Key);
    if (text.empty()) return _ids;
    try {
        _ids = nlohmann::json::parse(text).get<std::set<std::string>>();
    } catch (const nlohmann::json::exception& error) {
        // Set aside rather than overwritten, and a paid purchase is granted rather than refused.
        engine::Log::Error("The granted purchases under \"" + Key + "\" are unreadable (" + error.what() +
                           "); the text is kept under \"" + UnreadableKey + "\".");
        platform::Preferences::SetString(UnreadableKey, text);
        platform::Preferences::DeleteKey(Key);
    }
    return _ids;
}
