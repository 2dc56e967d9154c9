/*
 * Carries a view from Open to the two reports that end its animations. Each report raises its
 * event before its callback, so event listeners such as the manager act first.
 */
#include "navigation/ContentBase.h"

#include "engine/GameObject.h"

void ContentBase::Initialize(const ContentParams& params) {
    OpenCallback = params.OpenCallback;
    CloseCallback = params.CloseCallback;
    ContentType = params.ContentType;
}

void ContentBase::Open(std::shared_ptr<ContentParams> params) {
    // Without a record, the callbacks and content type of the last opening stay in force.
    if (params) Initialize(*params);
    gameObject().SetActive(true);
    OnOpening();
}

void ContentBase::Close() {
    gameObject().SetActive(false);
}

void ContentBase::OnOpening() {
    Opening.Raise();
}

void ContentBase::OnOpened() {
    Opened.Raise();
    // A copy: the callback may reopen the view and replace it.
    const auto callback = OpenCallback;
    if (callback) callback();
}

void ContentBase::OnClosed() {
    Closed.Raise(IsSuccess);
    const auto callback = CloseCallback;
    if (callback) callback(IsSuccess);
}
