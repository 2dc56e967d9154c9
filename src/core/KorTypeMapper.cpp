/*
 * Holds the registry in a function-local static, built on first use, so registration during static
 * initialization finds it ready.
 */
#include "core/KorTypeMapper.h"

std::map<KorTypeMapper::Key, KorTypeMapper::Factory>& KorTypeMapper::Mappers() {
    static std::map<Key, Factory> mappers;
    return mappers;
}
