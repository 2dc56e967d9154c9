#pragma once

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
