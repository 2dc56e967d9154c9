#pragma once

#include "editor/EditorView.h"

// Copies the edited level, rewound to its start and given a level id, to the clipboard.
class ExportLevelView : public EditorView {};
