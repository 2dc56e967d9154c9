#pragma once

#include "gameplay/QuestState.h"

// One quest of the level's list, where it stands and what the list allows with it.
struct QuestListItemViewModel {
    int Index = 0;
    QuestState State;
    bool CanAdd = false;
    bool CanEdit = false;
    bool CanDelete = false;
};
