#pragma once

// An editor view: shown or hidden as a whole, one at a time under the view controller.
class IView {
public:
    virtual ~IView() = default;
    // Whether the view's object is shown.
    virtual bool IsActive() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};
