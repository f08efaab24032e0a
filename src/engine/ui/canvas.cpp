/*
 * Fits screen canvases to the camera's view, draws the tree below a canvas and finds the object
 * under the pointer. Drawing goes from parent to child and hands down a `Look`, the tints and
 * warps gathered so far. Hit testing walks the tree the other way round, so what is drawn last is
 * hit first. Both leave an active child with its own Canvas to that canvas. They read sizes and
 * places that a fit has written, so fitting comes first; a record of the last fit lets an
 * unchanged canvas skip it.
 */
#include "engine/ui/canvas.h"

#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/closing_motion.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphics/graphic_effect.h"

namespace qb {
namespace {

// What groups, pressed controls and closing motions do to the picture of everything below them.
struct Look {
    Color tint = kWhite;
    Affine warp;  // in world space
};

// Moves the origin by what keeps the center still: with a center at 100 and a scale of 0.9 the
// offset is 10, so 100 stays at 90 + 10, and an edge at 50 goes to 55.
Affine ScaledInPlace(const SceneObject& object, float scale) {
    const Vec2 center = object.GetComponent<RectTransform>()->WorldRect().Center();
    return Affine::From(center * (1 - scale), 0, Vec2(scale));
}

Ref<ClosingMotion> ClosingMotionInPlay(const SceneObject& object) {
    if (object.Active()) return {};
    const auto motion = object.GetComponent<ClosingMotion>();
    return motion && motion->Playing() ? motion : Ref<ClosingMotion>();
}

// The object's own warp is multiplied on the right, so it applies before those of its ancestors.
// It has to, because its center comes from the plain transforms, which know nothing of the outer
// warps.
Look LookInside(const SceneObject& object, Look look) {
    if (const auto group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        look.tint.a *= Clamp01(group->alpha);
    }
    if (const auto control = object.GetComponent<Selectable>()) {
        look.tint = look.tint * control->Tint();
        if (const float scale = control->ShownScale(); scale != 1) {
            look.warp = look.warp * ScaledInPlace(object, scale);
        }
    }
    if (const auto closing = ClosingMotionInPlay(object)) {
        look.tint.a *= closing->Alpha();
        look.warp = look.warp * ScaledInPlace(object, closing->Scale());
    }
    return look;
}

// Recurses to the root first, so even a nested canvas inherits the fades and scales of everything
// above it. The object itself is left out because `DrawTree` adds it.
Look LookAround(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? LookInside(*parent, LookAround(*parent)) : Look{};
}

// Asks for the child's own switch only: below an object that is closing nothing is active as a
// whole, yet its children must still be drawn.
bool OnSameCanvas(const SceneObject& child) {
    return child.ActiveSelf() && !child.GetComponent<Canvas>();
}

void DrawTree(const SceneObject& object, const Look& around, DrawList& list) {
    const Look look = LookInside(object, around);
    // Alphas multiply on the way down, so below a zero nothing could show.
    if (look.tint.a <= 0) return;
    if (const auto graphic = object.GetComponent<Graphic>(); graphic && graphic->Enabled()) {
        const Affine toWorld = look.warp * object.ToWorld();
        if (const auto effect = object.GetComponent<GraphicEffect>(); effect && effect->Enabled()) {
            effect->ModifyMesh(*graphic, list, toWorld, look.tint);
        } else {
            graphic->Draw(list, toWorld, look.tint);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.Child(i);
        // A child that was switched off fails the first test; the second keeps it in the picture
        // while it closes, even if it has a Canvas.
        if (OnSameCanvas(child) || ClosingMotionInPlay(child)) DrawTree(child, look, list);
    }
}

bool LetsPointerThrough(const SceneObject& object) {
    const auto group = object.GetComponent<CanvasGroup>();
    return group && group->Enabled() && !group->blocksRaycasts;
}

bool TakesPointer(const SceneObject& object) {
    if (const auto handler = object.GetComponent<PointerHandler>(); handler && handler->Enabled())
        return true;
    const auto graphic = object.GetComponent<Graphic>();
    return graphic && graphic->Enabled() && graphic->raycastTarget;
}

// Uses the transform without any `Look`, so a control drawn smaller while pressed keeps its full
// area.
bool Covers(const SceneObject& object, Vec2 worldPoint) {
    const auto rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    // The first test rules out an object scaled to nothing, whose space has no inverse.
    return rect->WorldRect().Contains(worldPoint) &&
           rect->LocalRect().Contains(object.ToWorld().Inverse()(worldPoint));
}

// Children come before their parent, and the last child first, since later ones are drawn on top.
// A group that lets the pointer through rules out its whole subtree, handlers included.
Ref<SceneObject> HitTree(SceneObject& object, Vec2 worldPoint) {
    if (LetsPointerThrough(object)) return {};
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = *object.Child(i);
        if (!OnSameCanvas(child)) continue;
        if (const Ref<SceneObject> hit = HitTree(child, worldPoint)) return hit;
    }
    return TakesPointer(object) && Covers(object, worldPoint) ? &object : nullptr;
}

// Without a camera, world units are pixels.
Affine ViewOf(const Ref<Camera>& camera) {
    return camera ? camera->View() : Affine{};
}

Affine CameraView() {
    return ViewOf(Camera::Main());
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("space", space);
    fields("portraitSize", portraitSize);
    fields("landscapeSize", landscapeSize);
    fields("match", match);
    fields("raycaster", raycaster);
}

void Canvas::OnCreate() {
    rectTransform = GetComponent<RectTransform>();
    if (!rectTransform) rectTransform = Object().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Fit();
}

// A canvas with another above it keeps its own transform, whatever its space.
bool Canvas::FillsScreen() const {
    const Ref<SceneObject> parent = Object().Parent();
    return space == CanvasSpace::Screen && !(parent && parent->GetComponentInParent<Canvas>());
}

// On a 1080 x 2400 screen with the default portrait size the ratios are 1 and 1.25. Without
// `match` the smaller wins and the canvas is 1080 x 2400 units; with a match of 1 it is 864 x
// 1920. A square screen counts as portrait.
float Canvas::PixelsPerUnit(Vec2 screen) const {
    const Vec2 ratio = screen / (screen.x > screen.y ? landscapeSize : portraitSize);
    return match ? Lerp(ratio.x, ratio.y, *match) : std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
    if (rectTransform && FillsScreen()) Fit(nullptr);
}

void Canvas::FitAll() {
    // A fit moves only its canvas and what lies below it, so the view holds until a canvas holds the camera.
    Ref<Camera> camera;
    std::optional<Affine> toWorld;
    Scene::ForEach<Canvas>([&](Canvas& canvas) {
        if (!canvas.rectTransform || !canvas.FillsScreen()) return;
        if (!toWorld) {
            camera = Camera::Main();
            toWorld = ViewOf(camera).Inverse();
        }
        if (!camera || !canvas.Object().Contains(camera->Object())) return canvas.Fit(&*toWorld);
        // This fit carries the camera along, so it must read the view itself, and the canvases
        // after it need the new one.
        canvas.Fit(nullptr);
        toWorld = ViewOf(camera).Inverse();
    });
}

// `matched` tells an unset `match` from one set to 0, which would otherwise leave the same record.
Canvas::FitRecord Canvas::RecordFit(const Affine& toWorld, Vec2 screen) const {
    const SceneObject& object = Object();
    const Ref<SceneObject> parent = object.Parent();
    return {.toWorld = toWorld,
            .parentToWorld = parent ? parent->ToWorld() : Affine{},
            .screen = screen,
            .inherited = parent ? parent->Scale() : kOne,
            .pivot = rectTransform->Pivot(),
            .portraitSize = portraitSize,
            .landscapeSize = landscapeSize,
            .match = match.value_or(0),
            .matched = match ? 1.f : 0.f,
            .sizeDelta = rectTransform->SizeDelta(),
            .localPosition = object.LocalPosition(),
            .localScale = object.LocalScale()};
}

void Canvas::Fit(const Affine* steadyToWorld) {
    // Two maps of 6 floats, eight pairs and two single floats make 30. Padding would hold stray
    // bytes and could make equal records differ.
    static_assert(sizeof(FitRecord) == 30 * sizeof(float), "compared byte for byte");
    // At least one pixel each way, so that an empty screen does not lead to a division by zero.
    const Vec2 screen = glm::max(Screen::Size(), kOne);
    if (steadyToWorld && fitted) {
        const FitRecord now = RecordFit(*steadyToWorld, screen);
        if (std::memcmp(&now, &*fitted, sizeof now) == 0) return;
    }

    const float pixelsPerUnit = PixelsPerUnit(screen);
    rectTransform->SetSizeDelta(screen / pixelsPerUnit);

    const Affine toWorld = steadyToWorld ? *steadyToWorld : CameraView().Inverse();
    SceneObject& object = Object();
    const Vec2 inherited = object.Parent() ? object.Parent()->Scale() : kOne;
    object.SetPosition(toWorld(screen * rectTransform->Pivot()));
    // World units per pixel times pixels per canvas unit, less what the parent already scales:
    // 0.01 and 2 under a parent scaled by 2 give 0.01.
    object.SetLocalScale(toWorld.xAxis.x * pixelsPerUnit / inherited);

    // A value that is not a number differs from itself, and its setter acts every time.
    fitted = RecordFit(toWorld, screen);
    // `memcmp` would find the same NaN bits equal and skip the fit, so such a record is dropped.
    const auto isNumber = [](Vec2 v) { return v == v; };
    if (!isNumber(fitted->sizeDelta) || !isNumber(fitted->localPosition) || !isNumber(fitted->localScale))
        fitted.reset();
}

// The view is read after the loop, because fitting a canvas that holds the camera moves it.
Affine Canvas::WorldToScreen(const SceneObject& object) {
    for (Ref<const SceneObject> outer = &object; outer; outer = outer->Parent()) {
        if (const auto canvas = outer->GetComponent<Canvas>()) canvas->Fit();
    }
    return CameraView();
}

void Canvas::Draw(DrawList& list) {
    DrawTree(Object(), LookAround(Object()), list);
}

Ref<SceneObject> Canvas::HitTest(Vec2 screenPoint) const {
    if (!raycaster) return {};
    // `HitTree` checks groups from this object down, so those above are checked here.
    for (Ref<SceneObject> outer = Object().Parent(); outer; outer = outer->Parent()) {
        if (LetsPointerThrough(*outer)) return {};
    }
    return HitTree(Object(), WorldToScreen(Object()).Inverse()(screenPoint));
}

}  // namespace qb
