#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/ObjectMapper.h"

// The one registry of mappers by (source type, target type): code asks for a pair's mapper without
// naming the mapper class. The folders that own the records register their mappers at start-up.
class KorTypeMapper {
public:
    // A new mapper on every call; null for a pair that is not registered.
    template <typename TSource, typename TTarget>
    static std::unique_ptr<ObjectMapper<TSource, TTarget>> GetMapper() {
        const auto found = Mappers().find(KeyOf<TSource, TTarget>());
        if (found == Mappers().end()) return nullptr;
        return std::unique_ptr<ObjectMapper<TSource, TTarget>>(
            static_cast<ObjectMapper<TSource, TTarget>*>(found->second().release()));
    }

    // Throws std::invalid_argument for a pair that is already registered.
    template <typename TSource, typename TTarget, typename TMapper>
    static void RegisterMapper() {
        static_assert(std::is_base_of_v<ObjectMapper<TSource, TTarget>, TMapper>);
        const bool added =
            Mappers()
                .emplace(KeyOf<TSource, TTarget>(),
                         [] { return std::unique_ptr<ObjectMapper<>>(std::make_unique<TMapper>()); })
                .second;
        if (!added) throw std::invalid_argument("A mapper for this pair of types is already registered.");
    }

private:
    using Key = std::pair<std::type_index, std::type_index>;
    using Factory = std::function<std::unique_ptr<ObjectMapper<>>()>;

    template <typename TSource, typename TTarget>
    static Key KeyOf() {
        return {std::type_index(typeid(TSource)), std::type_index(typeid(TTarget))};
    }
    static std::map<Key, Factory>& Mappers();
};
