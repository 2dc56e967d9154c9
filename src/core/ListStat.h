#pragma once

#include <string>

#include "core/CollectionStat.h"
#include "core/ObservableList.h"

template <typename T>
class ListStat final : public CollectionStat<ObservableList<T>> {
public:
    // A bare JSON array is taken too: a text without "_list" is read as {"_list" : text}.
    explicit ListStat(const std::string& text = "") : CollectionStat<ObservableList<T>>(Wrapped(text)) {}

private:
    static std::string Wrapped(const std::string& text) {
        if (text.empty() || text.find("_list") != std::string::npos) return text;
        return "{\"_list\" : " + text + "}";
    }
};
