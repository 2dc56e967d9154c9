#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/IObservableModel.h"
#include "engine/Event.h"

// Relays the PropertyChanged of the models a collection holds to one handler. Only models held
// through shared pointers are followed; other values are ignored. A model followed twice is
// followed twice, and each Unfollow drops one of its subscriptions.
class ModelFollower {
    template <typename V>
    struct IsSharedModel : std::false_type {};
    template <typename M>
    struct IsSharedModel<std::shared_ptr<M>> : std::is_base_of<IObservableModel, M> {};

public:
    explicit ModelFollower(std::function<void()> onPropertyChanged)
        : _onPropertyChanged(std::move(onPropertyChanged)) {}
    ModelFollower(const ModelFollower&) = delete;
    ModelFollower& operator=(const ModelFollower&) = delete;

    template <typename V>
    void Follow(const V& value) {
        if constexpr (IsSharedModel<V>::value) {
            if (value) Add(*value);
        }
    }

    template <typename V>
    void Unfollow(const V& value) {
        if constexpr (IsSharedModel<V>::value) {
            if (value) Drop(*value);
        }
    }

    void UnfollowAll() { _followed.clear(); }

private:
    void Add(IObservableModel& model) {
        _followed.emplace_back(&model,
                               engine::Subscription(model.PropertyChanged, [this] { _onPropertyChanged(); }));
    }

    void Drop(const IObservableModel& model) {
        const auto found = std::find_if(_followed.begin(), _followed.end(),
                                        [&model](const auto& entry) { return entry.first == &model; });
        if (found != _followed.end()) _followed.erase(found);
    }

    std::function<void()> _onPropertyChanged;
    std::vector<std::pair<const IObservableModel*, engine::Subscription>> _followed;
};
