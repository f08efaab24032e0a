/*
 * Derives a rectangle from the parent's: the anchors pick an area of it, the size delta is added
 * to that area's size, and the pivot becomes the origin. LayOut does the work and passes a changed
 * rectangle on to the children. Methods that depend on the result call FollowParent first, which
 * lays out again if that was never done or the parent object is another one.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/ui/canvas.h"

namespace qb {
namespace {

enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    Fill,
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
};

Rect AnchorsOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {kZero, kOne};
        case Anchor::TopEdge: return {kUp, kOne};
        case Anchor::BottomEdge: return {kZero, kRight};
        case Anchor::LeftEdge: return {kZero, kUp};
        case Anchor::RightEdge: return {kRight, kOne};
        default: break;
    }
    // The first nine form a grid of three by three.
    const int index = static_cast<int>(anchor);
    // The enum's order matters here: Right is index 5, so column 2 and row 1, which gives the
    // point (1, 0.5).
    const Vec2 point = Vec2(Vec2i(index % 3, index / 3)) / 2.f;
    return {point, point};
}

}  // namespace

void RectTransform::Describe(Fields& fields) {
    fields("size", sizeDelta);
    // The named pair is applied first, so anchorMin and anchorMax, handled after it, have the last
    // word.
    if (const std::optional<Value> named = fields.Take("anchor")) {
        const Rect anchors = AnchorsOf(named->As<Anchor>());
        anchorMin = anchors.min;
        anchorMax = anchors.max;
    }
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
}

const Rect& RectTransform::LocalRect() {
    FollowParent();
    return rect;
}

Rect RectTransform::WorldRect() {
    FollowParent();
    return BoundsOf(rect, Object().ToWorld());
}

Rect RectTransform::ScreenRect() {
    const Affine worldToScreen = Canvas::WorldToScreen(Object());
    FollowParent();
    return BoundsOf(rect, worldToScreen * Object().ToWorld());
}

Vec2 RectTransform::AnchoredPosition() {
    FollowParent();
    return Object().LocalPosition() - anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    FollowParent();
    Object().SetLocalPosition(anchorPoint + position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) LayOut();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    LayOut();
}

void RectTransform::AnchorToSafeArea() {
    const Rect safe = Screen::SafeArea();
    SetAnchors(safe.min / Screen::Size(), safe.max / Screen::Size());
}

void RectTransform::PlaceIn(const Rect& area) {
    FollowParent();
    // To cover 300 where the anchors span 200, the delta becomes 100. The position is set last,
    // because laying out can move the object.
    SetSizeDelta(area.Size() - AnchorArea().Size());
    Object().SetLocalPosition(area.min + area.Size() * pivot);
}

void RectTransform::OnEnable() {
    FollowParent();
}

void RectTransform::FollowParent() {
    if (!laidOut || laidOutUnder != Object().Parent()) LayOut();
}

Rect RectTransform::AnchorArea() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<RectTransform> outer = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!outer) return {};
    const Rect& frame = outer->LocalRect();
    return {frame.min + frame.Size() * anchorMin, frame.min + frame.Size() * anchorMax};
}

void RectTransform::LayOut() {
    const Rect area = AnchorArea();
    SceneObject& object = Object();

    // An object that was given a new parent stays where that move put it.
    const Vec2 point = area.min + area.Size() * pivot;
    const bool reparented = laidOut && laidOutUnder != object.Parent();
    // The object moves as far as its anchor did, which keeps its offset. On the first layout
    // anchorPoint is still zero, so the initial position is taken as counted from the anchor.
    if (!reparented) object.SetLocalPosition(object.LocalPosition() + (point - anchorPoint));
    anchorPoint = point;
    // Recorded before the children are visited: they read this rectangle through LocalRect, which
    // would start the layout over if the parent did not match.
    laidOutUnder = object.Parent();

    const Vec2 size = glm::max(area.Size() + sizeDelta, kZero);
    const Rect placed{-pivot * size, (kOne - pivot) * size};
    // The children depend on this rectangle's size and pivot, not on where the object stands, so
    // an equal rectangle ends the walk.
    if (std::exchange(laidOut, true) && placed == rect) return;
    rect = placed;
    ++revision;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const auto inner = object.Child(i)->GetComponent<RectTransform>()) inner->LayOut();
    }
}

}  // namespace qb
