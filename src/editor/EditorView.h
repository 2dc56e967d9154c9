#pragma once

#include "editor/IView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

// An editor view that is its own object: shown and hidden with it.
class EditorView : public engine::Component, public IView {
public:
    bool IsActive() const override { return gameObject().ActiveSelf(); }
    void Open() override { gameObject().SetActive(true); }
    void Close() override { gameObject().SetActive(false); }
};
