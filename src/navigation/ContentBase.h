#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "navigation/ContentParams.h"

// The base of every screen view: a component on the view's screen object. A view reports the ends
// of its own animations with OnOpened and OnClosed; its manager acts only on those reports.
class ContentBase : public engine::Component {
public:
    // The content type the view was last opened with.
    std::string ContentType;
    std::function<void(bool)> CloseCallback;
    std::function<void()> OpenCallback;

    engine::Event<> Opened;
    // Argument: IsSuccess.
    engine::Event<bool> Closed;
    engine::Event<> Opening;

    // The outcome reported on closing, e.g. a popup that was confirmed rather than dismissed.
    bool IsSuccess = false;

    // Copies the callbacks and the content type from the record.
    void Initialize(const ContentParams& params);

    // Initialize, activate the view's object, raise Opening.
    virtual void Open(std::shared_ptr<ContentParams> params);
    // Deactivates the view's object; nothing else.
    virtual void Close();
    void OnOpening();
    // Raise Opened, then the open callback.
    virtual void OnOpened();
    // Raise Closed, then the close callback.
    virtual void OnClosed();
};
