#pragma once

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/ModelFollower.h"
#include "engine/Event.h"

// A list that raises Changed once after every mutation. Its JSON form is {"_list": [...]}.
template <typename T>
class ObservableList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    engine::Event<> Changed;

    ObservableList() = default;
    // Copies the items and follows the model items; the copy starts without handlers.
    ObservableList(const ObservableList& other) { CopyItems(other); }
    // Replaces the items without an event; the handlers stay.
    ObservableList& operator=(const ObservableList& other) {
        if (this != &other) {
            _followers.UnfollowAll();
            _list.clear();
            CopyItems(other);
        }
        return *this;
    }

    std::size_t Count() const { return _list.size(); }
    // Throws std::out_of_range for an index past the end.
    const T& Item(std::size_t index) const { return _list.at(index); }
    bool Contains(const T& item) const { return std::find(_list.begin(), _list.end(), item) != _list.end(); }
    const_iterator begin() const { return _list.begin(); }
    const_iterator end() const { return _list.end(); }

    void Add(T item) {
        _list.push_back(std::move(item));
        Changed.Raise();
        _followers.Follow(_list.back());
    }

    // Removes the first equal item.
    bool Remove(const T& item) {
        const auto found = std::find(_list.begin(), _list.end(), item);
        if (found == _list.end()) return false;
        T removed = std::move(*found);
        _list.erase(found);
        Changed.Raise();
        _followers.Unfollow(removed);
        return true;
    }

    // The removed item stays followed.
    void RemoveAt(std::size_t index) {
        if (index >= _list.size()) throw std::out_of_range("ObservableList index out of range");
        _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(index));
        Changed.Raise();
    }

    // The new item is not followed.
    void SetItem(std::size_t index, T item) {
        _list.at(index) = std::move(item);
        Changed.Raise();
    }

    // Raises Changed also when the list was already empty.
    void Clear() {
        _followers.UnfollowAll();
        _list.clear();
        Changed.Raise();
    }

    friend void to_json(nlohmann::json& json, const ObservableList& list) { json = {{"_list", list._list}}; }

    // A form without "_list" reads as an empty list. Raises nothing and follows nothing.
    friend void from_json(const nlohmann::json& json, ObservableList& list) {
        list._list = json.value("_list", std::vector<T>());
    }

private:
    void CopyItems(const ObservableList& other) {
        for (const T& item : other._list) {
            _list.push_back(item);
            _followers.Follow(item);
        }
    }

    std::vector<T> _list;
    ModelFollower _followers{[this] { Changed.Raise(); }};
};
