/*
 * Keeps a list of entries, each pairing a toggle with a panel, and shows the panel of the selected
 * one. A toggle switched on calls its listener, which passes the entry to SelectTab; that walks
 * all entries, showing one panel and hiding the others. Selecting by index takes the same path,
 * but later and with the toggle group brought into line. Indexes are positions in _entries and
 * shift when an entry is removed.
 */
#include "navigation/TabControl.h"

#include <algorithm>

#include "core/CoroutineController.h"

TabItem* TabControl::CreateTab() {
    // _tabPrefab must be set before this runs, as it is dereferenced here; the tab container is
    // optional.
    engine::GameObject& tab = gameObject().GetScene().Instantiate(
        *_tabPrefab, _tabContainer ? &_tabContainer->transform() : nullptr);
    return tab.GetComponent<TabItem>();
}

// Finds the TabItem on the toggle's own object; null when the toggle is gone.
TabItem* TabControl::TabItemOf(const Entry& entry) {
    engine::ui::Toggle* toggle = entry->Tab.Get();
    return toggle ? toggle->GetComponent<TabItem>() : nullptr;
}

void TabControl::SelectTab(int index) {
    if (index >= EntryCount()) index = 0;
    CoroutineController::DoAfterFixedUpdate(*this, [this, index] {
        // The entries may have changed during the wait, so the index is checked again.
        if (index >= EntryCount()) return;
        SelectTab(_entries[index]);
        if (_toggleGroup) _toggleGroup->SelectToggle(index);
    });
}

void TabControl::SelectTab(const Entry& selectedEntry) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (!entry) continue;
        // Entries are compared by pointer, so an entry outside the list hides every panel and
        // raises nothing.
        const bool selected = entry == selectedEntry;
        if (selected) {
            LastTabIndex = static_cast<int>(i);
            // Listeners can already read the new LastTabIndex, but the selected panel is not
            // switched until they return.
            TabChanged.Raise();
        }
        if (engine::GameObject* panel = entry->Panel.Get()) panel->SetActive(selected);
        if (TabItem* tab = TabItemOf(entry)) tab->ChangeState(selected);
    }
}

int TabControl::GetActiveTab() const {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i]->Tab && _entries[i]->Tab->IsOn()) return static_cast<int>(i);
    return 0;
}

void TabControl::CloseAll() {
    for (const Entry& entry : _entries) {
        if (engine::GameObject* panel = entry->Panel.Get()) panel->SetActive(false);
        if (TabItem* tab = TabItemOf(entry)) tab->ChangeState(false);
    }
}

void TabControl::Clear() {
    _toggleGroup = gameObject().GetComponentInChildren<KorToggleGroup>();
    // The group's list is emptied before the toggles it refers to are destroyed.
    if (_toggleGroup) _toggleGroup->ToggleList.clear();
    engine::Scene& scene = gameObject().GetScene();
    for (const auto& separator : _tabSeperators)
        if (separator) scene.Destroy(*separator);
    for (const auto& tab : _tabItems)
        if (tab) scene.Destroy(tab->gameObject());
    for (const Entry& entry : _entries) {
        RemoveButtonListener(entry);
        if (engine::GameObject* panel = entry->Panel.Get()) scene.Destroy(*panel);
    }
    _tabItems.clear();
    _tabSeperators.clear();
    _entries.clear();
}

void TabControl::AddButtonListener(const Entry& entry) {
    if (!entry->Tab) return;
    // The listener holds the entry weakly, so it does not keep a dropped entry alive and does
    // nothing once the entry is gone.
    std::weak_ptr<TabControlEntry> weakEntry = entry;
    entry->Tab->OnValueChanged.Add([self = engine::ObjectRef<TabControl>(this), weakEntry](bool on) {
        if (!on || !self) return;
        if (Entry selected = weakEntry.lock()) self->SelectTab(selected);
    });
}

void TabControl::RemoveButtonListener(const Entry& entry) {
    // Clears every listener of the toggle, not just the one added by AddButtonListener.
    if (entry->Tab) entry->Tab->OnValueChanged.Clear();
}

void TabControl::AddEntry(const Entry& entry) {
    _entries.push_back(entry);
}

void TabControl::RemoveEntry(int index) {
    if (index < 0 || index >= EntryCount()) return;
    // This copy keeps the entry alive through the erase, even if the list held the last reference.
    const Entry entry = _entries[index];
    if (engine::GameObject* panel = entry->Panel.Get()) panel->SetActive(false);
    if (entry->Tab) entry->Tab->gameObject().SetActive(false);
    _entries.erase(_entries.begin() + index);
}

void TabControl::DisableEntry(int index) {
    if (index < 0 || index >= EntryCount()) return;
    // Stored before RemoveEntry, which drops the entry from the list and shifts the later indexes:
    // disabling 1 of three makes the old 2 the new 1.
    _disabledEntries.push_back(_entries[index]);
    RemoveEntry(index);
}

void TabControl::EnableEntry(const Entry& entry) {
    std::erase(_disabledEntries, entry);
    if (engine::GameObject* panel = entry->Panel.Get()) panel->SetActive(true);
    if (entry->Tab) {
        entry->Tab->gameObject().SetActive(true);
        // The toggle group counts tabs in hierarchy order; keep it the order of the entries.
        entry->Tab->transform().SetAsLastSibling();
    }
    AddEntry(entry);
}

void TabControl::EnableAllEntries() {
    while (!_disabledEntries.empty()) EnableEntry(_disabledEntries.front());
}

void TabControl::SetTabsVisibility(bool visible) {
    if (_tabContainer) _tabContainer->SetActive(visible);
}
