#pragma once

#include "editor/EditorView.h"

// The edited level's general settings and quest list, as tabs.
class LevelEditorView : public EditorView {};
