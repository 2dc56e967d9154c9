/*
 * Turns a component's lifecycle hooks into strings of the form name.hook, appended to a journal
 * owned by the caller, so the order of hooks across several components can be compared as one
 * list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace test {

// A component that writes every hook it gets, with its name, to a shared journal.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    // Silences only the three update hooks; the others are still written when this is false.
    bool recordTicks = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (recordTicks) Note("FixedUpdate");
    }
    void Update() override {
        if (recordTicks) Note("Update");
    }
    void LateUpdate() override {
        if (recordTicks) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Unpause"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& hook) { _journal.push_back(_name + "." + hook); }

    // Held by reference, so the journal must outlive the recorder, up to and including its
    // OnDestroy note.
    std::vector<std::string>& _journal;
    std::string _name;
};

}  // namespace test
