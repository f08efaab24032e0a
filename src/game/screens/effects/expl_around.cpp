#include "game/screens/effects/expl_around.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/board/square.h"
#include "game/pieces/item.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr struct {
    int distance;
    float delay, force;
} kWaves[] = {{2, 0.51f, 0.5f}, {3, 0.63f, 0.3f}};

constexpr float kSoundDelay = 0.2f;
constexpr float kLifetime = 5;

}  // namespace

void ExplAround::Describe(Fields& fields) {
    fields("duration", duration);
    fields("curve", curve);
    fields("particle", particle);
    fields("startParticle", startParticle);
    fields("sound", sound);
}

void ExplAround::OnFirstFrame() {
    if (item && item->square && item->field) {
        for (const auto& wave : kWaves) Play(Ring(wave.distance), wave.delay, wave.force);
    }
    CallAfter(startParticle, [this] { particle->SetActive(true); });
    CallAfter(kSoundDelay, [this] {
        if (SoundBase::Instance) SoundBase::Instance->PlayLimitSound(sound);
    });
    Object().DestroyAfter(kLifetime);
}

std::vector<Ref<Item>> ExplAround::Ring(int distance) const {
    std::vector<Ref<Item>> pieces;
    for (const Ref<Square>& cell : item->field->GetSquares()) {
        const int away =
            std::max(std::abs(cell->col - item->square->col), std::abs(cell->row - item->square->row));
        if (away == distance && cell->GetItem()) pieces.push_back(cell->GetItem());
    }
    return pieces;
}

void ExplAround::Play(const std::vector<Ref<Item>>& pieces, float delay, float force) {
    for (const Ref<Item>& piece : pieces) {
        // In the piece's own space, so that the picture stays with a piece that falls meanwhile.
        const Vec2 outward = Normalized(piece->Object().Position() - item->Object().Position());
        const Vec2 push = piece->Object().ToWorld().Inverse().Direction(outward * force);
        const ItemInPlay inPlay(piece);
        const auto move = [inPlay, push](float progress) {
            const Ref<Item> pushed = inPlay.Get();
            if (!pushed) return;
            // A bonus that is set off meanwhile needs its animator back.
            pushed->anim->SetEnabled(pushed->destroying);
            pushed->itemAnimTransform->SetLocalPosition(pushed->destroying ? kZero : push * progress);
        };
        const auto onFinished = [inPlay] {
            const Ref<Item> pushed = inPlay.Get();
            if (!pushed) return;
            pushed->anim->SetEnabled(true);
            pushed->ResetAnimTransform();
        };
        Tween::Progress(this, duration / 2, move)
            .WithDelay(delay)
            .WithEase(curve)
            .OnComplete(this, onFinished);
    }
}

}  // namespace qb
