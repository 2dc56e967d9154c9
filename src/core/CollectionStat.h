#pragma once

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>

#include "core/InvalidCastException.h"
#include "core/StringStat.h"
#include "engine/Event.h"

// A holder of a live observable collection whose JSON form is always in Current. Any change of the
// collection marks the holder dirty before Current is rewritten, so the holder's subscribers still
// read the previous text.
template <typename Collection>
class CollectionStat : public StringStat {
public:
    std::type_index GetStatType() const override { return typeid(Collection); }

    // The collection stays the same object, so what Get handed out stays live and valid.
    void Reconstruct(const std::string& value) override {
        const Collection read = ReadCollection(value);
        Current = value;
        _collection = read;
    }

protected:
    // An empty text gives an empty collection; malformed text throws nlohmann::json::exception.
    explicit CollectionStat(const std::string& text) : StringStat(text) {
        _collection = ReadCollection(text);
        Current = FormOf(_collection);
    }

    std::any Read() override { return &_collection; }

    // Takes only text: the collection is emptied and refilled entry by entry from it.
    bool Write(const std::any& value) override {
        const auto* text = std::any_cast<std::string>(&value);
        if (!text) throw InvalidCastException();
        if (*text == Current) return false;
        const Collection read = ReadCollection(*text);
        Current = *text;
        _collection.Clear();
        for (const auto& entry : read) _collection.Add(entry);
        return MarkDirty();
    }

private:
    static Collection ReadCollection(const std::string& text) {
        Collection collection;
        if (!text.empty()) nlohmann::json::parse(text).get_to(collection);
        return collection;
    }
    static std::string FormOf(const Collection& collection) { return nlohmann::json(collection).dump(); }

    void OnCollectionChanged() {
        MarkDirty();
        Current = FormOf(_collection);
    }

    Collection _collection;
    engine::Subscription _collectionChanged{_collection.Changed, [this] { OnCollectionChanged(); }};
};
