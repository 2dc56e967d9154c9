#pragma once

#include <string>
#include <typeindex>

// The full name of a type known only at run time (namespace and name).
std::string RuntimeTypeName(std::type_index type);
