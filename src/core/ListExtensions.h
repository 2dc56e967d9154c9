#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"

// Picks, iteration and identity search on std::vector.
class ListExtensions {
    // Raw pointers and object handles: an element that can be null, compared by the object it points to.
    template <typename T>
    struct Handle : std::bool_constant<std::is_pointer_v<T>> {
        static const void* Address(const T& element) { return element; }
    };
    template <typename U>
    struct Handle<engine::ObjectRef<U>> : std::true_type {
        static const void* Address(const engine::ObjectRef<U>& element) { return element.Get(); }
    };

public:
    template <typename T>
    using Predicate = std::type_identity_t<std::function<bool(const T&)>>;
    // A pointer or handle list gives null for no pick, any other list an empty optional.
    template <typename T>
    using Pick = std::conditional_t<Handle<T>::value, T, std::optional<T>>;

    // A uniform pick with the shared generator.
    // Filtered picks draw uniformly among the matches; an empty list or no match gives no pick and a warning.
    template <typename T>
    static Pick<T> GetRandomElement(const std::vector<T>& list, Predicate<T> predicate = {}) {
        return PickWith(list, engine::Random::Shared(), predicate);
    }
    // The same with a generator of its own seeded for this call: the same seed and list give the same pick.
    template <typename T>
    static Pick<T> GetRandomElement(const std::vector<T>& list, std::uint64_t seed,
                                    Predicate<T> predicate = {}) {
        engine::Random random(seed);
        return PickWith(list, random, predicate);
    }

    // Calls action on every element in order (elements it appends included); returns the list.
    template <typename T, typename Action>
    static std::vector<T>& Invoke(std::vector<T>& list, Action&& action) {
        for (std::size_t i = 0; i < list.size(); ++i) action(list[i]);
        return list;
    }

    // The first index holding that very object, or -1. Pointer and handle lists compare the object pointed
    // to; other lists compare addresses, so object must be an element of the list itself, not an equal value.
    template <typename T>
    static int IndexOf(const std::vector<T>& list, const std::type_identity_t<T>& object) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if constexpr (Handle<T>::value) {
                if (Handle<T>::Address(list[i]) == Handle<T>::Address(object)) return static_cast<int>(i);
            } else {
                if (&list[i] == &object) return static_cast<int>(i);
            }
        }
        return -1;
    }

private:
    template <typename T>
    static Pick<T> PickWith(const std::vector<T>& list, engine::Random& random,
                            const std::function<bool(const T&)>& predicate) {
        if (list.empty()) {
            engine::Log::Warning("GetRandomElement: the list is empty");
            return Pick<T>{};
        }
        if (!predicate) return list[random.Range(0, static_cast<int>(list.size()))];
        std::vector<std::size_t> matching;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (predicate(list[i])) matching.push_back(i);
        if (matching.empty()) {
            engine::Log::Warning("GetRandomElement: no element of the list matches the predicate");
            return Pick<T>{};
        }
        return list[matching[random.Range(0, static_cast<int>(matching.size()))]];
    }
};
