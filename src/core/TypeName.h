#pragma once

#include <string>
#include <typeindex>

#include "core/RuntimeTypeName.h"

// The full name of a type (namespace and name), as the log lines show it.
template <typename T>
std::string TypeName() {
    return RuntimeTypeName(std::type_index(typeid(T)));
}
