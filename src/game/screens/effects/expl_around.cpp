/*
 * Runs a blast once, from its first frame: gathers the pieces in square rings around the exploding
 * one, starts delayed tweens that push the second and third ring away from it, and schedules the
 * particles and the sound. Without `item` only the particles and the sound run. A pushed piece has
 * its animator off from the start of the wait until OnFinished.
 */
#include "game/screens/effects/expl_around.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/board/square.h"
#include "game/flow/level_manager.h"
#include "game/pieces/item.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr float kSecondDelay = 0.51f, kSecondForce = 0.5f;
constexpr float kThirdDelay = 0.63f, kThirdForce = 0.3f;
constexpr float kSoundDelay = 0.2f;
constexpr float kLifetime = 5;
constexpr float kSamePlace = 0.00001f;

}  // namespace

void ExplAround::Describe(Fields& fields) {
    fields("duration", duration);
    fields("curve", curve);
    fields("particle", particle);
    fields("startParticle", startParticle);
    fields("sound", sound);
}

void ExplAround::OnFirstFrame() {
    if (item) {
        FillArrays();
        Play(itemsSecondCirle, kSecondDelay, kSecondForce);
        Play(itemsThirdCircle, kThirdDelay, kThirdForce);
    }
    CallAfter(startParticle, [this] { particle->SetActive(true); });
    CallAfter(kSoundDelay, [this] {
        if (SoundBase::Instance) SoundBase::Instance->PlayLimitSound(sound);
    });
}

void ExplAround::FillArrays() {
    if (!field) field = LevelManager::THIS->field();
    // Without a cell or a board the rings stay empty; Play then pushes nothing but still schedules
    // the removal of this object.
    if (!item->square || !field) return;
    items = GetItemsAround8(*item->square);
    itemsSecondCirle = GetItemsAroundSecond(*item->square);
    itemsThirdCircle = GetItemsAroundThird(*item->square);
}

ExplAround::Ring ExplAround::GetItemsAround8(const Square& square) const {
    const int c = square.col, r = square.row;
    // Clockwise from the cell above; a smaller row is higher on the board.
    return {GetSquare(c, r - 1), GetSquare(c + 1, r - 1), GetSquare(c + 1, r), GetSquare(c + 1, r + 1),
            GetSquare(c, r + 1), GetSquare(c - 1, r + 1), GetSquare(c - 1, r), GetSquare(c - 1, r - 1)};
}

ExplAround::Ring ExplAround::GetItemsAroundSecond(const Square& square) const {
    return RingAt(square, 2);
}

ExplAround::Ring ExplAround::GetItemsAroundThird(const Square& square) const {
    return RingAt(square, 3);
}

// The cells `d` away, clockwise from the top left corner: the top side, the right, the bottom, the left.
ExplAround::Ring ExplAround::RingAt(const Square& square, int d) const {
    const int c = square.col, r = square.row;
    Ring ring;
    // Each side leaves out the corner that the side before it added, and the last one also leaves
    // out the first corner, so no cell comes twice: d = 2 gives 5 + 4 + 4 + 3 = 16 entries, d = 3
    // gives 7 + 6 + 6 + 5 = 24.
    for (int col = c - d; col <= c + d; ++col) ring.push_back(GetSquare(col, r - d));
    for (int row = r - d + 1; row <= r + d; ++row) ring.push_back(GetSquare(c + d, row));
    for (int col = c + d - 1; col >= c - d; --col) ring.push_back(GetSquare(col, r + d));
    for (int row = r + d - 1; row >= r - d + 1; --row) ring.push_back(GetSquare(c - d, row));
    return ring;
}

Ref<Item> ExplAround::GetSquare(int col, int row, bool safe) const {
    const Ref<Square> square = field->GetSquare(col, row, safe);
    return square ? square->GetItem() : nullptr;
}

void ExplAround::Play(const Ring& array, float delay, float force) {
    for (const Ref<Item>& piece : array) {
        if (!piece) continue;
        // A running animator could overwrite the position that the tween sets.
        if (piece->anim) piece->anim->SetEnabled(false);
        const Vec2 away = piece->itemAnimTransform->Position() - item->Object().Position();
        // A zero vector has no direction and can't be normalized, so a piece at the blast's own
        // position gets no push.
        const Vec2 direction = glm::length(away) < kSamePlace ? kZero : Normalized(away);
        // In the piece's own space, so that the picture stays with a piece that falls meanwhile.
        const Vec2 from = piece->itemAnimTransform->LocalPosition();
        const Vec2 push = piece->Object().ToWorld().Inverse().Direction(direction * force);
        // A piece that leaves the board meanwhile goes back to its pool, and may come out again as another.
        const ItemInPlay inPlay(piece);
        const auto move = [inPlay, from, push](float progress) {
            if (const Ref<Item> pushed = inPlay.Get())
                pushed->itemAnimTransform->SetLocalPosition(from + push * progress);
        };
        // With the default duration of 1.2 each push takes 0.6 s after its delay: the second ring
        // moves from 0.51 s to 1.11 s, the third from 0.63 s to 1.23 s.
        Tween::Progress(this, duration * 0.5f, move)
            .WithDelay(delay)
            .WithEase(curve)
            .OnComplete(this, [this, inPlay] { OnFinished(inPlay.Get()); });
    }
    Destr();
}

void ExplAround::OnFinished(const Ref<Item>& pushed) {
    // Null stands for a piece that left play during the push; its animator and transform are no
    // longer this effect's to restore.
    if (!pushed) return;
    if (pushed->anim) pushed->anim->SetEnabled(true);
    pushed->ResetAnimTransform();
}

void ExplAround::Destr() {
    // The completion callbacks use this component, so the lifetime must exceed the longest delay
    // plus half of `duration`; 5 s leaves ample room over the default 1.23 s.
    Object().DestroyAfter(kLifetime);
}

}  // namespace qb
