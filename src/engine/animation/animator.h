#pragma once

#include <map>

#include "engine/scene/component.h"

namespace qb {

class Value;
struct AnimationController;

// Plays the states of a controller on its object and those below; see docs/content.md. It serves as state
// machine, single clip and timeline alike. Disabling it pauses; deactivating its object rewinds it.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    void Describe(Fields& fields) override;

    // Enters that state now, from its beginning. An unknown name is an error.
    void Play(const std::string& state);
    // Puts back what the current state changed, and plays nothing.
    void Stop();
    // Stops, forgets triggers, flags and values, and enters the start state.
    void Rebind();

    // The next update takes the trigger, and drops it when it leads nowhere.
    void SetTrigger(const std::string& name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Empty when stopped.
    std::string_view State() const;
    // False when stopped, or holding the end of a state.
    bool Playing() const { return current && !holding; }
    float StateTime() const { return time; }
    float Length(std::string_view state) const;

    // Called by the engine.
    static void UpdateAll();

    float speed = 1;
    // Plays on while game time stands still.
    bool unscaledTime = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BoundState;

    void BindTo(const Value& written);
    BoundState* StateNamed(std::string_view name);
    void Enter(BoundState* state);
    void FollowTransitions();
    void Advance(float seconds);
    // False when an event has changed the state.
    bool ShowAndRaiseEvents();
    // Puts it on the list that the frame's update walks.
    void Wake();
    bool HasWork() const;

    const AnimationController* controller = nullptr;
    std::vector<BoundState> states;
    std::vector<std::string> triggers;
    std::map<std::string, float, std::less<>> values;

    BoundState* current = nullptr;
    float time = 0;
    size_t nextEvent = 0;
    bool holding = false;
    bool transitionsDue = false;
    bool awake = false;
    int entryCount = 0;
};

}  // namespace qb
