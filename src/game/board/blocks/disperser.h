#pragma once

#include "game/board/level/square_blocks.h"

namespace qb {

class Animator;
class SpriteRenderer;

// The picture of a spawner, with icons of what it drops.
class Disperser : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSpawnRenderer(const SingleSpawn& record);
    Sprite GetImageFromType(Spawners firstType) const;
    void SetRotation(RotationType rotation);
    void Animate();

    // In the order of Spawners, from SpiralBlock on; the ingredient's entry is not used.
    std::array<Sprite, 7> SpawnersSprite;
    std::array<Sprite, 2> ingrendientSpawnersSprite;
    // The part that turns. Its child "itemHolder" holds the icons: one for the middle, then a pair.
    Ref<SceneObject> MainObject;
    Ref<Animator> _animator;

private:
    void OnCreate() override;
    void ShowIcon(size_t slot, Sprite sprite);

    SingleSpawn spawn;
    std::vector<Ref<SpriteRenderer>> _objects;  // the icons
};

}  // namespace qb
