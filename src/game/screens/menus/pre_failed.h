#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace qb {

// The continue panel. Its animation waits for the player's choice, which takes effect when it has played out.
class PreFailed : public Component {
public:
    void Describe(Fields& fields) override;

    // Choose the variant, before the panel is shown: out of moves or time, or a time bomb.
    void SetFailed();
    void SetBombFailed();
    bool IsFail() const;

    // Only the first choice of a showing counts.
    bool Decided() const { return decided; }
    // The player has paid.
    void Continue();
    // The player gives up.
    void Close();

    // Stands in for the limit variant's picture on a timed level.
    Sprite spriteTime;
    // The limit variant, then the bomb variant.
    std::array<Ref<SceneObject>, 2> objects;

private:
    void OnEnable() override;

    void AnimAction(std::function<void()> call);

    bool decided = false;
};

}  // namespace qb
