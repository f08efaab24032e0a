/*
 * Links a cell to its surroundings and dresses it: walls, outline, teleports, the next cell on the
 * way down the flow, arrows and the entry mask. SetTeleports must have run on all cells before
 * SetDirection runs on one, because the link back to a teleport's origin is written by the origin
 * cell. Teleports, arrows and masks are laid out for a cell that falls down and are turned by
 * FallAngle for the others.
 */
#include <numbers>

#include "engine/render/particles/particle_system.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/field_board.h"
#include "game/board/level_in_play.h"
#include "game/board/teleport_director.h"

namespace qb {
namespace {

// A separator is drawn over a border that lies on the same edge.
constexpr int kBorderOrder = 1, kWallOrder = 2;
constexpr float kWallMargin = 0.1f;
// In the cell's own units, for a cell that falls down.
constexpr Vec2 kTeleportPosition{0, -0.92f};
constexpr Vec2 kExitArrowPosition{0, -0.5f};
constexpr Vec2 kEntryArrowPosition{0, 2};
// In world units, beyond the cell upstream.
constexpr float kMaskDistance = 2.95f;

// Turns the offset along with the object, so it keeps its place relative to the flow: for a cell
// falling right, at 90 degrees, (0, -0.5) becomes (0.5, 0).
void Place(SceneObject& object, Vec2 localPosition, float degrees) {
    object.SetLocalPosition(Rotated(localPosition, degrees));
    object.SetLocalRotation(degrees);
}

}  // namespace

// Degrees counterclockwise from down: right is 90, up 180, left 270. The arc cosine alone gives 90
// for both right and left, so directions with a negative x are taken from 360. A zero direction
// yields 0 instead of a division by zero.
float Square::FallAngle() const {
    const float lengths = glm::length(kDown) * glm::length(direction);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(kDown, direction) / lengths, -1.f, 1.f);
    const float angle = std::acos(cosine) * 180 / std::numbers::pi_v<float>;
    return direction.x < 0 ? std::fmod(360 - angle, 360.f) : angle;
}

// More than a picture: the call at the end closes the edge for both cells. The sprite lies flat,
// so it is turned upright for the left and right sides.
void Square::AddWall(Sprite sprite, Vec2 side, int sortingOrder) {
    const Ref<SceneObject> wall = SceneObject::Create("Wall", &Object());
    wall->SetLocalPosition(side * (LevelManager::THIS->squareWidth + kWallMargin));
    if (side.x != 0) wall->SetLocalRotation(90);
    const Ref<SpriteRenderer> renderer = wall->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = sortingOrder;
    SetSquareRestriction(side);
}

void Square::SetSeparators() {
    for (int side = 0; side < SquareBlocks::kSideCount; ++side) {
        if (!Record().separatorIndexes[side]) continue;
        AddWall(separatorSprite, SquareBlocks::GetSeparatorOffsetSimple(side), kWallOrder);
    }
}

void Square::SetBorderDirection() {
    if (IsNone()) return;
    // Two of the four sides are enough, as the neighbours cover the others; looking at all four
    // would put two walls on one edge.
    for (const Vec2 side : {kRight, kDown}) {
        const Ref<Square> neighbor = GetNeighbor(side);
        if (neighbor && !neighbor->IsNone() && neighbor->direction == -direction) {
            AddWall(borderSprite, side, kBorderOrder);
        }
    }
}

void Square::SetOutline() {
    const Template border = Template::Load("Border");
    for (const Vec2 side : kSides) {
        const Ref<Square> neighbor = GetNeighbor(side);
        if (neighbor && !neighbor->IsNone()) continue;
        // The border picture is drawn for the left side, which therefore gets no turn.
        border.Instantiate(&Object())->SetLocalRotation(SignedAngle(kLeft, side));
    }
}

void Square::SetTeleports() {
    if (teleportDestinationCoord == kNoCell) return;
    teleportDestination = field->GetSquare(Vec2(teleportDestinationCoord));
    if (teleportDestination) teleportDestination->teleportOrigin = this;
}

void Square::SetDirection() {
    // A teleport takes precedence over the cell next in line.
    nextSquare = teleportDestination;
    if (!nextSquare && FallsAlongGrid()) nextSquare = GetNeighbor(direction);
    CreateTeleports();
    CreateSpawner();
}

void Square::CreateTeleports() {
    if (!teleportDestination && !teleportOrigin) return;
    const bool isExit = static_cast<bool>(teleportOrigin);
    const Ref<SceneObject> effect = teleportEffect.Instantiate(&Object());
    // An exit sits on the upstream edge: half a turn takes (0, -0.92) to (0, 0.92). A cell that is
    // both exit and entrance is shown as an exit.
    Place(*effect, kTeleportPosition, FallAngle() + (isExit ? 180 : 0));
    teleport = effect->GetComponent<TeleportDirector>();
    teleport->SetTeleport(!isExit);
    CreateArrow(isExit);
}

// Without a goal of bringing pieces to the bottom, only turned cells get arrows. Order 0 marks the
// end of a flow; a flow of one cell is also its own entry and shows the entry arrow. A separator
// on the bottom side suppresses the exit arrow.
Square::Arrow Square::FlowArrow() const {
    const bool turned = direction != kDown;
    if (!(LevelInPlay().IsTargetByActionExist(CollectingTypes::ReachBottom) || turned)) return Arrow::None;
    if (!enterSquare || IsNone()) return Arrow::None;
    if (orderInSequence == 0 && !Record().separatorIndexes[SquareBlocks::kBottomSide]) {
        return isEnterPoint ? Arrow::Entry : Arrow::Exit;
    }
    return turned && isEnterPoint ? Arrow::Entry : Arrow::None;
}

// Teleports count here as well as flow arrows, so a cell that is both exit and entrance returns
// two sides.
std::vector<Vec2> Square::ArrowSides() const {
    std::vector<Vec2> sides;
    if (teleportOrigin || FlowArrow() == Arrow::Entry) sides.push_back(GetReverseDirection());
    if (teleportDestination || FlowArrow() == Arrow::Exit) sides.push_back(-GetReverseDirection());
    return sides;
}

void Square::CreateArrow(bool enterPoint) {
    const Ref<SceneObject> arrow = Template::Load("Prefabs/Arrow").Instantiate(&Object());
    const float angle = FallAngle();
    Place(*arrow, enterPoint ? kEntryArrowPosition : kExitArrowPosition, angle);
    if (const Ref<ParticleSystem> particles = arrow->GetComponent<ParticleSystem>())
        particles->startRotation = {-angle, -angle};
    // The arrow also settles a rule: a cell becomes a bottom row by getting an exit arrow that
    // belongs to no teleport.
    if (!teleportDestination && !teleportOrigin && !enterPoint) bottomRow = true;
}

void Square::SetMask() {
    if (!isEnterPoint && !teleportOrigin) return;
    // Placed in world units as if the cell fell down, then read back as a local position and
    // turned with the flow.
    const Vec2 upstream = Object().Position() + kUp * (field->squareHeight + kMaskDistance);
    const Ref<SceneObject> entryMask = mask.Instantiate(upstream, 0, &Object());
    Place(*entryMask, entryMask->LocalPosition(), FallAngle());
}

}  // namespace qb
