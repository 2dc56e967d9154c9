#pragma once

#include <vector>

#include "editor/Option.h"

class EditorViewController;

// The entries of the editor's options menu, in menu order.
class OptionsMenu {
public:
    // Create Level, Select Level, Open Level Editor, Import and Export, acting through the controller.
    static std::vector<Option> Entries(EditorViewController& controller);
};
