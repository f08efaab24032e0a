#pragma once

#include "engine/animation/curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace qb {

class Item;

// A package's blast: its burst and sound, and a shock wave that pushes the pieces further out aside.
class ExplAround : public Component {
public:
    void Describe(Fields& fields) override;

    // The exploding piece; set it before the effect's first frame.
    Ref<Item> item;

private:
    void OnFirstFrame() override;
    // The pieces on the square ring at that many cells from the exploding one.
    std::vector<Ref<Item>> Ring(int distance) const;
    void Play(const std::vector<Ref<Item>>& pieces, float delay, float force);

    float duration = 1.2f;
    Curve curve;
    Ref<SceneObject> particle;
    float startParticle = 0.25f;
    AudioClip sound;
};

}  // namespace qb
