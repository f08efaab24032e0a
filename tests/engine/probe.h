/*
 * Records which callbacks reach a component and in what order, and lets a test run its own code
 * inside some of them. A callback is noted ahead of its hook, so the journal shows the cause
 * before whatever the hook sets off. The journal is static and outlives a test, so the fixture
 * empties it, and it registers the component before any JSON names it.
 */
#pragma once

#include "support/engine_test.h"

namespace qb {

// Writes each callback that it gets into a shared journal.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;
    // Leaves the journal empty, so the next check sees only what came after.
    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
    static Ref<Probe> Spawn(std::string name, Ref<SceneObject> parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }

    void Describe(Fields& fields) override {
        fields("number", number);
        fields("partner", partner);
        fields("search", search);
        fields("onPoke", onPoke);
        fields.Operation("Note", this, &Probe::Note);
    }
    void Note(const std::string& what) { journal.push_back(Name() + " " + what); }

    int number = 0;
    Ref<Probe> partner;
    Search search = Search::ActiveOnly;
    Event<> onPoke;
    // Off by default, or the entries of every frame would bury the rest.
    bool notesFrames = false;
    std::function<void()> update, enable, destroy;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        if (enable) enable();
    }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        if (destroy) destroy();
    }
    void OnFixedUpdate() override { NoteFrame("fixed"); }
    void OnLateUpdate() override { NoteFrame("late"); }
    void OnUpdate() override {
        NoteFrame("update");
        if (update) update();
    }
    void NoteFrame(const std::string& what) {
        if (notesFrames) Note(what);
    }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        resources.components.Add<Probe>();
        Probe::journal.clear();
    }
};

}  // namespace qb
