/*
 * Looks up a view by content type, puts it in the one active slot and follows it until it reports
 * closed. Initialize fills the slot and subscribes to the view's Opened and Closed events, which
 * lead to ContentOpened and ContentClosed and are passed on under the content type. Close here
 * only raises Closing, so the slot stays filled until the view itself reports. CloseAndDo builds
 * on this by holding one action until that report.
 */
#include "navigation/ContentManagerBase.h"

#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "core/CoroutineController.h"
#include "engine/Log.h"

ContentManagerBase::ContentManagerBase() {
    Variations.emplace(DefaultVariation, DefinitionMap{});
}

const ContentManagerBase::DefinitionMap& ContentManagerBase::Definitions() const {
    // A static empty map, so the returned reference stays valid even when Default is absent from
    // Variations.
    static const DefinitionMap kNone;
    auto fallback = [this]() -> const DefinitionMap& {
        const auto found = Variations.find(DefaultVariation);
        return found == Variations.end() ? kNone : found->second;
    };
    if (_selectedVariation.empty()) {
        Log.Warning("Selected variation string is null or empty. Fallback to Default.");
        return fallback();
    }
    const auto found = Variations.find(_selectedVariation);
    if (found == Variations.end()) {
        Log.Warning("Variation " + _selectedVariation + " definitions does not exist. Fallback to Default.");
        return fallback();
    }
    return found->second;
}

void ContentManagerBase::AddDefinition(const std::string& contentType, ContentBase& content,
                                       const std::string& variation) {
    auto found = Variations.find(variation);
    if (found == Variations.end()) {
        Log.Warning("Variation " + variation + " does not exist. Adding new.");
        found = Variations.emplace(variation, DefinitionMap{}).first;
    }
    // Adding a type twice replaces the earlier view.
    found->second[contentType] = engine::ObjectRef<ContentBase>(content);
}

void ContentManagerBase::Start() {
    for (const auto& [contentType, view] : Definitions()) {
        if (!view) continue;
        // typeid of the dereferenced view gives its concrete class, the key GetDefinition looks
        // up. emplace keeps the first entry, so of two views sharing a class only the first
        // content type in map order is found by class.
        const auto [existing, added] =
            _typeDictionary.emplace(std::type_index(typeid(*view.Get())), contentType);
        if (!added)
            Log.Error(
                fmt::format("The view of {} has the class of {}'s view; each view class may be defined once.",
                            contentType, existing->second));
    }
}

ContentBase* ContentManagerBase::Initialize(std::shared_ptr<ContentParams> params) {
    if (!params) {
        Log.Error("Content Params could NOT be found!");
        return nullptr;
    }
    const DefinitionMap& definitions = Definitions();
    const auto found = definitions.find(params->ContentType);
    ContentBase* view = found == definitions.end() ? nullptr : found->second.Get();
    if (!view) {
        Log.Error("Content Definition could NOT be found!");
        // Said whatever the debug switch, so a screen the game does not build yet is always named.
        engine::Log::Warning(
            fmt::format("No view is defined for the content type \"{}\".", params->ContentType));
        return nullptr;
    }
    // Copied because params is moved from below and is null after that.
    const std::string contentType = params->ContentType;
    // Raised before the slot changes, so listeners still find the previous view, if any, in
    // ActiveView.
    Opening.Raise(contentType);
    _activeParams = std::move(params);
    _activeView = view;
    ActiveViewChanged.Raise(contentType);

    // Only the view in the slot may report: a late report of an earlier view is ignored.
    engine::ObjectRef<ContentBase> reporter(view);
    _viewOpened = engine::Subscription(view->Opened, [this, reporter] {
        if (reporter && _activeView.Get() == reporter.Get()) ContentOpened();
    });
    _viewClosed = engine::Subscription(view->Closed, [this, reporter](bool isSuccess) {
        if (reporter && _activeView.Get() == reporter.Get()) ContentClosed(isSuccess);
    });
    return view;
}

void ContentManagerBase::Close() {
    if (ContentBase* view = ActiveView()) Closing.Raise(view->ContentType);
}

void ContentManagerBase::ContentOpened() {
    if (!ActiveView()) {
        Log.Error("ActiveView is NULL!");
        return;
    }
    // Later Opened events of this view are not passed on until the next Initialize.
    _viewOpened.Reset();
    const std::string contentType = _activeParams ? _activeParams->ContentType : ActiveView()->ContentType;
    Opened.Raise(contentType);
    Log.Info("Content Opened: " + contentType);
}

void ContentManagerBase::ContentClosed(bool /*isSuccess*/) {
    if (!ActiveView()) {
        Log.Error("ActiveView is NULL!");
        return;
    }
    // Taken before the resets, which may destroy the record.
    const std::string contentType = _activeParams ? _activeParams->ContentType : ActiveView()->ContentType;
    _viewOpened.Reset();
    _viewClosed.Reset();
    // The slot is emptied before Closed is raised, so a listener may initialize the next view
    // without it being cleared afterwards.
    _activeView.Reset();
    _activeParams.reset();
    Closed.Raise(contentType);
}

void ContentManagerBase::CloseAndDo(std::function<void()> onClosed) {
    // With nothing to wait for, the action runs at once, inside this call.
    if (!ActiveView()) {
        if (onClosed) onClosed();
        return;
    }
    if (onClosed) _doAfterCloseAction = std::move(onClosed);
    // Registered before Close, so a view that reports closed within that call is still caught.
    Closed.Once([this](const std::string& closedContentType) { OnPreviousContentClosed(closedContentType); });
    Close();
}

void ContentManagerBase::OnPreviousContentClosed(const std::string& /*closedContentType*/) {
    CoroutineController::DoAfterFixedUpdate(*this, [this] {
        // Emptied before the action runs, so the action can call CloseAndDo itself and store a new
        // one.
        auto action = std::exchange(_doAfterCloseAction, nullptr);
        if (action) action();
    });
}

bool ContentManagerBase::CompareActiveContentType(const std::string& contentType) const {
    const ContentBase* view = ActiveView();
    return view && view->ContentType == contentType;
}
