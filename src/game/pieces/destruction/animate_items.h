#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace qb {

// A copy of an object's picture that flies to the targets panel, or off the screen.
class AnimateItems : public Component {
public:
    // A new flight, entered in the level controller's `animateItems` until it arrives.
    static Ref<AnimateItems> Create();

    // Sets off from `obj` at the world scale `scale`. Without a sprite it shows that of `obj`.
    void InitAnimation(const SceneObject& obj, Vec2 pos, Vec2 scale, std::function<void()> callBack = {},
                       Sprite sprite = {});
    Sprite GetSprite() const;

    // What the flight belongs to; a big block flies at half its size.
    Ref<SceneObject> linkObject;
    int linkObjectHash = 0;
    // It counts towards a goal.
    bool target = false;

private:
    Routine StartAnimateIngredient(Vec2 pos, std::function<void()> callBack);
};

}  // namespace qb
