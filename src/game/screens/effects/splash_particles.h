#pragma once

#include "engine/scene/component.h"

namespace qb {

class ParticleSystem;

// The pooled burst of a piece, in that piece's colour.
class SplashParticles : public Component {
public:
    void Describe(Fields& fields) override;
    // Colours the burst and plays it.
    void SetColor(int index_);

    // The burst follows this object while it exists.
    Ref<SceneObject> attached;

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<ParticleSystem> ps;
    // The juice, and its tint for each colour of piece.
    std::vector<Ref<ParticleSystem>> tinted;
    std::vector<Color> tints;
};

}  // namespace qb
