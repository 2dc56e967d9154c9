/*
 * A stat over an observable dictionary, with its behaviour inherited from CollectionStat, which
 * receives the text.
 */
#pragma once

#include <string>

#include "core/CollectionStat.h"
#include "core/ObservableDict.h"

template <typename K, typename V>
class DictStat final : public CollectionStat<ObservableDict<K, V>> {
public:
    explicit DictStat(const std::string& text = "") : CollectionStat<ObservableDict<K, V>>(text) {}
};
