#pragma once

#include <string>
#include <vector>

#include "editor/ButtonModel.h"

// A prompt's message and its buttons in display order.
struct PromptViewModel {
    std::string Message;
    std::vector<ButtonModel> ButtonActions;
};
