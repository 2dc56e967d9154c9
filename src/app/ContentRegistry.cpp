/*
 * Collects view builders in a list and later turns the list into screens. BuildViews walks it in
 * order, creates a full-screen object under the manager that the entry's kind selects, runs the
 * builder on it and defines the view there. Views registered after that call wait for another one.
 */
#include "app/ContentRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"

void ContentRegistry::Register(ContentKind kind, const std::string& contentType, Builder build,
                               const std::string& variation) {
    auto same = [&](const Entry& entry) {
        return entry.ContentType == contentType && entry.Variation == variation;
    };
    Entry entry{kind, contentType, variation, std::move(build)};
    // The kind is not part of the match, so registering the same type and variation as another
    // kind moves the screen to that manager. A replacement keeps the earlier entry's place in the
    // order.
    if (auto found = std::find_if(_entries.begin(), _entries.end(), same); found != _entries.end())
        *found = std::move(entry);
    else
        _entries.push_back(std::move(entry));
}

void ContentRegistry::BuildViews(ContentManagerBase& panels, ContentManagerBase& popups,
                                 ContentManagerBase& overlays) const {
    for (const Entry& entry : _entries) {
        ContentManagerBase& manager = entry.Kind == ContentKind::Panel   ? panels
                                      : entry.Kind == ContentKind::Popup ? popups
                                                                         : overlays;
        engine::GameObject& object =
            manager.gameObject().GetScene().CreateObject(entry.ContentType, &manager.transform());
        engine::ui::RectTransform::Ensure(object).Stretch();
        ContentBase& view = entry.Build(object);
        object.SetActive(false);
        manager.AddDefinition(entry.ContentType, view, entry.Variation);
    }
}
