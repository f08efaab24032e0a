#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace qb {

class Item;

// The glow at either end of a teleport.
class TeleportDirector : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTeleport(bool enter);
    // Flashes for a passing piece, and calls back at `endKey`.
    void StartTeleport(Ref<Item> item, std::function<void()> callback = {});
    void EnableMask(bool enable);

    float endKey = 0.22f;  // seconds
    Ref<SceneObject> mask;
    std::array<Sprite, 2> sprites;  // entrance, exit

private:
    Routine Release(Ref<Item> item, std::function<void()> callback);
};

}  // namespace qb
