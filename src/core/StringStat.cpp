/*
 * Gives the base text holder a Reconstruct that ignores its argument and leaves Current unchanged;
 * derived holders can override it.
 */
#include "core/StringStat.h"

void StringStat::Reconstruct(const std::string&) {}
