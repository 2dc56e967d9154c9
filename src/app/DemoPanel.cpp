/*
 * Closes through the base class first, then reports the closing itself.
 */
#include "app/DemoPanel.h"

void DemoPanel::Close() {
    PanelView::Close();
    OnClosed();
}
