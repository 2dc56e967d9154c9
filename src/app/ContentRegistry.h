#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/ContentKind.h"
#include "navigation/ContentBase.h"
#include "navigation/ContentManagerBase.h"

namespace engine {
class GameObject;
}

// The screens of the game: for each content type and UI variation, the function that builds its
// view. Screens are added by registering a view here.
class ContentRegistry {
public:
    // Adds the view (and its children) to the given object, which has a full-screen RectTransform.
    using Builder = std::function<ContentBase&(engine::GameObject& object)>;

    struct Entry {
        ContentKind Kind;
        std::string ContentType;
        std::string Variation;
        Builder Build;
    };

    // Registering a content type and variation again replaces the earlier view.
    void Register(ContentKind kind, const std::string& contentType, Builder build,
                  const std::string& variation = ContentManagerBase::DefaultVariation);
    const std::vector<Entry>& Entries() const { return _entries; }

    // Builds every view, inactive, under its manager's object and defines it there.
    void BuildViews(ContentManagerBase& panels, ContentManagerBase& popups,
                    ContentManagerBase& overlays) const;

private:
    std::vector<Entry> _entries;
};
