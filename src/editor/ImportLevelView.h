#pragma once

#include "editor/EditorView.h"

// Makes a pasted level text the edited level.
class ImportLevelView : public EditorView {};
