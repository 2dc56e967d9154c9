#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/OstLog.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "navigation/ContentBase.h"
#include "navigation/ContentParams.h"

// What the panel, popup and overlay managers share: the content definitions per UI variation, the
// one active view with its record, the lifecycle events and the close-then-act step.
class ContentManagerBase : public engine::Component {
public:
    using DefinitionMap = std::map<std::string, engine::ObjectRef<ContentBase>>;
    static inline const std::string DefaultVariation = "Default";

    ContentManagerBase();

    // UI-variation name to its content definitions.
    std::map<std::string, DefinitionMap> Variations;

    // Each takes the content type.
    engine::Event<const std::string&> Opening;
    engine::Event<const std::string&> Opened;
    engine::Event<const std::string&> Closing;
    engine::Event<const std::string&> Closed;
    engine::Event<const std::string&> ActiveViewChanged;

    const std::shared_ptr<ContentParams>& ActiveParams() const { return _activeParams; }
    ContentBase* ActiveView() const { return _activeView.Get(); }

    // The definitions of the selected variation, falling back to "Default".
    const DefinitionMap& Definitions() const;
    void AddDefinition(const std::string& contentType, ContentBase& content,
                       const std::string& variation = DefaultVariation);
    template <typename T>
    T* GetDefinition() const;

    // Makes the defined view the active one; the caller opens it. None when it cannot.
    virtual ContentBase* Initialize(std::shared_ptr<ContentParams> params);
    virtual void Close();
    virtual void ContentOpened();
    virtual void ContentClosed(bool isSuccess);

    // Closes the active view and runs the action one fixed step of real time after it closed.
    void CloseAndDo(std::function<void()> onClosed);
    bool CompareActiveContentType(const std::string& contentType) const;

protected:
    void Start() override;

    OstLog Log{"ContentManagerBase", DebugLevels::Info};

private:
    void OnPreviousContentClosed(const std::string& closedContentType);

    std::map<std::type_index, std::string> _typeDictionary;
    std::shared_ptr<ContentParams> _activeParams;
    engine::ObjectRef<ContentBase> _activeView;
    std::function<void()> _doAfterCloseAction;
    // Empty in this game, so every lookup falls back to "Default".
    std::string _selectedVariation;
    engine::Subscription _viewOpened;
    engine::Subscription _viewClosed;
};

template <typename T>
T* ContentManagerBase::GetDefinition() const {
    const auto type = _typeDictionary.find(std::type_index(typeid(T)));
    if (type == _typeDictionary.end()) return nullptr;
    const DefinitionMap& definitions = Definitions();
    const auto found = definitions.find(type->second);
    return found == definitions.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
}
