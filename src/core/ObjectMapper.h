#pragma once

// ObjectMapper<> is the empty base of every mapper; ObjectMapper<TSource, TTarget> converts one
// record kind into another. Mappers have a parameterless constructor and hold no state.
template <typename... Types>
class ObjectMapper;

template <>
class ObjectMapper<> {
public:
    virtual ~ObjectMapper() = default;
};

template <typename TSource, typename TTarget>
class ObjectMapper<TSource, TTarget> : public ObjectMapper<> {
public:
    virtual TTarget Map(const TSource& source) = 0;
};
