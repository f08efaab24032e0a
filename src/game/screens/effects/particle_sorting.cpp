/*
 * Sets the layer and order of the particle system on its own object once, on the first frame, so a
 * later change of the field has no effect.
 */
#include "game/screens/effects/particle_sorting.h"

#include "engine/render/particles/particle_system.h"
#include "engine/resources/fields.h"

namespace qb {

void ParticleSorting::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder);
}

void ParticleSorting::OnFirstFrame() {
    const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
    particles->sortingLayer = SortingLayer::Default;
    particles->sortingOrder = sortingOrder;
}

}  // namespace qb
