#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class TabButtonView;

// Named tabs, each a button and a page, of which the selected one shows.
class TabView : public engine::Component {
public:
    struct Tab {
        std::string Name;
        engine::ObjectRef<TabButtonView> Button;
        engine::ObjectRef<engine::GameObject> View;
    };

    // Set with the scene.
    void SetTabs(std::vector<Tab> tabs) { _tabs = std::move(tabs); }
    const std::vector<Tab>& Tabs() const { return _tabs; }

    // The name asked for, also when no tab has it (every page is hidden then); connected with the scene.
    engine::Event<const std::string&>& TabChanged() { return _tabChanged; }

    // Shows the page of the tab with that name and marks its button; hides and unmarks the others.
    void SelectTab(const std::string& tabName);

private:
    std::vector<Tab> _tabs;
    engine::Event<const std::string&> _tabChanged;
};
