/*
 * Switches tabs by comparing each name with the one asked for.
 */
#include "editor/TabView.h"

#include "editor/TabButtonView.h"

void TabView::SelectTab(const std::string& tabName) {
    for (const Tab& tab : _tabs) {
        const bool selected = tab.Name == tabName;
        if (TabButtonView* button = tab.Button.Get()) button->SetSelected(selected);
        if (engine::GameObject* page = tab.View.Get()) page->SetActive(selected);
    }
    // Raised after the loop, so listeners find the pages already switched.
    _tabChanged.Raise(tabName);
}
