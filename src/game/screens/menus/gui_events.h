#pragma once

#include "engine/scene/component.h"

namespace qb {

// The actions of the buttons that stand on the map and the level screen.
class GUIEvents : public Component {
public:
    void Describe(Fields& fields) override;

    void Settings();
    // Enters the map a second later.
    void Play();
    // Only clicks.
    void Login();
    // Opens the pause menu while the level is being played.
    void Pause();

private:
    void OnUpdate() override;
};

}  // namespace qb
