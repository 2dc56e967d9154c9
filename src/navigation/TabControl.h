#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "navigation/KorToggleGroup.h"
#include "navigation/TabControlEntry.h"
#include "navigation/TabItem.h"

// A row of tab buttons with one content panel per tab, of which only the selected one shows.
class TabControl : public engine::Component {
public:
    using Entry = std::shared_ptr<TabControlEntry>;

    // Raised whenever an entry becomes the selected one.
    static inline engine::Event<> TabChanged;

    int LastTabIndex = 0;

    // Set with the scene.
    void SetPanelContainer(engine::GameObject* container) { _panelContainer = container; }
    void SetTabContainer(engine::GameObject* container) { _tabContainer = container; }
    void SetTabPrefab(const engine::ObjectTemplate* prefab) { _tabPrefab = prefab; }
    // -1 selects the first tab.
    void SetInitialTabIndex(int index) { _initialTabIndex = index; }

    // Builds count tabs with a panel each; returns the panels' T components in tab order.
    template <typename T>
    std::vector<T*> Initialize(int count, const engine::ObjectTemplate& panelPrefab);

    // After one fixed step of real time; an index past the tabs selects the first.
    void SelectTab(int index);
    void SelectTab(const Entry& selectedEntry);
    // The first tab whose toggle is on; 0 when none is.
    int GetActiveTab() const;
    void CloseAll();
    void Clear();

    void AddButtonListener(const Entry& entry);
    void RemoveButtonListener(const Entry& entry);
    void AddEntry(const Entry& entry);
    void RemoveEntry(int index);
    void DisableEntry(int index);
    // The entry comes back at the end of the row.
    void EnableEntry(const Entry& entry);
    void EnableAllEntries();

    int EntryCount() const { return static_cast<int>(_entries.size()); }
    bool TabsVisibility() const { return _tabContainer && _tabContainer->ActiveSelf(); }
    void SetTabsVisibility(bool visible);
    const std::vector<Entry>& GetTabControlEntries() const { return _entries; }
    const std::vector<engine::ObjectRef<TabItem>>& GetTabItems() const { return _tabItems; }

private:
    TabItem* CreateTab();
    static TabItem* TabItemOf(const Entry& entry);

    std::vector<Entry> _entries;
    std::vector<Entry> _disabledEntries;
    engine::GameObject* _panelContainer = nullptr;
    engine::GameObject* _tabContainer = nullptr;
    const engine::ObjectTemplate* _tabPrefab = nullptr;
    int _initialTabIndex = -1;
    engine::ObjectRef<KorToggleGroup> _toggleGroup;
    std::vector<engine::ObjectRef<TabItem>> _tabItems;
    std::vector<engine::ObjectRef<engine::GameObject>> _tabSeperators;
};

template <typename T>
std::vector<T*> TabControl::Initialize(int count, const engine::ObjectTemplate& panelPrefab) {
    _toggleGroup = gameObject().GetComponentInChildren<KorToggleGroup>();
    _tabItems.clear();
    _tabSeperators.clear();
    _entries.clear();
    std::vector<T*> panels;
    for (int i = 0; i < count; ++i) {
        TabItem* tab = CreateTab();
        engine::GameObject& panel = gameObject().GetScene().Instantiate(
            panelPrefab, _panelContainer ? &_panelContainer->transform() : nullptr);
        if (_toggleGroup && tab->Toggle()) _toggleGroup->AddToggle(*tab->Toggle());
        _tabItems.push_back(tab);
        auto entry = std::make_shared<TabControlEntry>(TabControlEntry{panel, tab->Toggle()});
        AddButtonListener(entry);
        _entries.push_back(entry);
        panels.push_back(panel.GetComponent<T>());
    }
    const int initial = _initialTabIndex == -1 ? 0 : _initialTabIndex;
    if (initial >= 0 && initial < EntryCount()) SelectTab(_entries[initial]);
    return panels;
}
