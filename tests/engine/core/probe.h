#pragma once

#include "tests/support/engine_test.h"

namespace recess {

/// Writes "name.step" for each step that it takes, and then runs that step's hook.
class Probe : public Component {
public:
    static inline RunScoped<std::vector<std::string>> Steps;
    /// The steps since the last call.
    static std::vector<std::string> Take() { return std::exchange(*Steps, {}); }

    Ref<Object> Friend;
    int Value = 0;
    std::map<std::string, std::function<void(Probe&)>> Hooks;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroyed() override { Note("destroyed"); }

    void Note(const std::string& step) {
        Steps->push_back(Name() + "." + step);
        if (Hooks.contains(step)) Hooks[step](*this);
    }
};

inline Probe& NewProbe(std::string name) {
    return NewObject(std::move(name)).Add<Probe>();
}

}
