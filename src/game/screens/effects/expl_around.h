#pragma once

#include "engine/animation/curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace qb {

class FieldBoard;
class Item;
class Square;

// A package's blast: its burst and sound, and a shock wave that pushes the pieces of the second and third
// rings around it outward and back.
class ExplAround : public Component {
public:
    void Describe(Fields& fields) override;

    // The exploding piece; set it before the effect's first frame.
    Ref<Item> item;
    // The current board, unless set.
    Ref<FieldBoard> field;

private:
    using Ring = std::vector<Ref<Item>>;  // an empty entry where there is no cell or no piece

    void OnFirstFrame() override;
    void FillArrays();
    Ring GetItemsAround8(const Square& square) const;
    Ring GetItemsAroundSecond(const Square& square) const;
    Ring GetItemsAroundThird(const Square& square) const;
    Ring RingAt(const Square& square, int d) const;
    Ref<Item> GetSquare(int col, int row, bool safe = false) const;
    void Play(const Ring& array, float delay, float force);
    void OnFinished(const Ref<Item>& pushed);
    void Destr();

    Ring items, itemsSecondCirle, itemsThirdCircle;
    float duration = 1.2f;
    Curve curve;
    Ref<SceneObject> particle;
    float startParticle = 0.25f;
    AudioClip sound;
};

}  // namespace qb
