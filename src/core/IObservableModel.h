#pragma once

#include "engine/Event.h"

// A model that announces changes of its own properties. Copying a model copies its data, never its
// listeners: a copy starts without handlers and an assignment keeps the target's.
class IObservableModel {
public:
    engine::Event<> PropertyChanged;

    virtual ~IObservableModel() = default;

protected:
    IObservableModel() = default;
    IObservableModel(const IObservableModel&) {}
    IObservableModel& operator=(const IObservableModel&) { return *this; }
};
