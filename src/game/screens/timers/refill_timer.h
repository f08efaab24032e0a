#pragma once

#include <string>

#include "engine/scene/component.h"

namespace qb {

class Label;

// A countdown on a label. It also runs while the game is closed: it saves the world time when the player
// leaves, and catches up with the time that has passed when they are back.
class RefillTimer : public Component {
public:
    void SaveExitTime();
    void SetFocus(bool focus);

protected:
    // Where the economy holder keeps one timer, in memory and in the settings store.
    struct Record {
        float& secondsLeft;
        std::string& dateOfExit;
        std::string_view secondsKey, dateKey;
    };

    // A refill is due at this time left, so that the label does not linger on zero.
    static constexpr float kDueSeconds = 1;

    RefillTimer(Record record, float period) : record(record), TotalTimeForRestLife(period) {}

    void OnFirstFrame() override;
    std::string TimeLeftText(bool withHours) const;

    const Record record;
    float TotalTimeForRestLife;  // seconds for one refill

private:
    // Whether there is nothing to wait for.
    virtual bool IsFull() const = 0;
    // False when the time away has filled everything up, so that no countdown goes on.
    virtual bool CatchUp(float secondsPassed) = 0;
    virtual void RefillWhenDue() = 0;
    virtual std::string LabelText() const = 0;

    void OnUpdate() override;
    void OnPause(bool paused) override { SetFocus(!paused); }
    void OnQuit() override { SaveExitTime(); }

    // Takes the saved timer back and returns the seconds since it was saved.
    float Restore();

    Ref<Label> text;
    bool startTimer = false;  // it has caught up since the last resume

    // The numbers of the last text made, and the text.
    struct Shown {
        bool withHours = false;
        int hours = 0, minutes = 0, seconds = 0;
        bool operator==(const Shown&) const = default;
    };
    mutable Shown lastShown;
    mutable std::string shownText;
};

}  // namespace qb
