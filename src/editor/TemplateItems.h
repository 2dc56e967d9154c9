#pragma once

#include <cstddef>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

// The items of a widget, each made from one template under one parent and destroyed together when
// the widget is refilled. T is the component the template carries.
template <typename T>
class TemplateItems {
public:
    void SetTemplate(engine::GameObject* parent, engine::ObjectTemplate itemTemplate) {
        _parent = parent;
        _template = std::move(itemTemplate);
    }

    // Null when the template made no T.
    T* Add() {
        engine::GameObject* parent = _parent.Get();
        if (!parent) return nullptr;
        engine::GameObject& object = parent->GetScene().Instantiate(_template, &parent->transform());
        T* item = object.GetComponentInChildren<T>(true);
        if (item) _items.emplace_back(item);
        return item;
    }

    // Keeps count items: fill(item, index) refills the items there are in place and each one made for
    // the rest; surplus items are destroyed from the last one down.
    template <typename Fill>
    void Refill(std::size_t count, Fill fill) {
        std::erase_if(_items, [](const engine::ObjectRef<T>& item) { return !item.Get(); });
        for (std::size_t i = 0; i < count; ++i) {
            T* item = i < _items.size() ? _items[i].Get() : Add();
            if (!item) return;
            fill(*item, i);
        }
        while (_items.size() > count) {
            engine::Destroy(&_items.back().Get()->gameObject());
            _items.pop_back();
        }
    }

    void Clear() {
        for (const engine::ObjectRef<T>& item : _items)
            if (T* made = item.Get()) engine::Destroy(&made->gameObject());
        _items.clear();
    }

    const std::vector<engine::ObjectRef<T>>& Items() const { return _items; }

private:
    engine::ObjectRef<engine::GameObject> _parent;
    engine::ObjectTemplate _template;
    std::vector<engine::ObjectRef<T>> _items;
};
