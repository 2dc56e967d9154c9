/*
 * Checks value types and keeps the dirty mark, which is stored before Changed is raised so
 * subscribers read it.
 */
#include "core/BaseStat.h"

#include "core/InvalidCastException.h"

void BaseStat::ValidateType(std::type_index type) const {
    if (type != GetStatType()) throw InvalidCastException();
}

void BaseStat::SetIsDirty(bool isDirty) {
    _isDirty = isDirty;
    if (isDirty) Changed.Raise();
}

bool BaseStat::MarkDirty() {
    SetIsDirty(true);
    return true;
}
