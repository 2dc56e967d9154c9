#pragma once

#include <set>
#include <string>

// The store transactions whose contents were granted, persisted so that a transaction the store
// reports again is granted only once.
class GrantedPurchases {
public:
    static inline const std::string Key = "shop_grantedTransactions";
    static inline const std::string UnreadableKey = "shop_grantedTransactions_unreadable";

    bool Contains(const std::string& transactionId) const;
    void Add(const std::string& transactionId);

private:
    const std::set<std::string>& Loaded() const;

    mutable std::set<std::string> _ids;
    mutable bool _loaded = false;
};
