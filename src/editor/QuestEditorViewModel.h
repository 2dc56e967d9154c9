#pragma once

#include <functional>

#include "gameplay/QuestState.h"

// The quest to edit, what saving does with the edited copy and what cancelling does.
struct QuestEditorViewModel {
    QuestState State;
    std::function<void(const QuestState&)> QuestEditCallback;
    std::function<void()> CancelCallback;
};
