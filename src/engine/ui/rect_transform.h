#pragma once

#include "engine/scene/component.h"

namespace qb {

// Gives an object a rectangle that is anchored in its parent's. Lengths are canvas units, y up.
//
// The object's own transform stays the one truth about where the pivot is, so world positions, tweens and
// animations work as on any object; it is only moved along when its anchor moves. In a file, the object's
// "position" counts from the anchor.
class RectTransform final : public Component {
public:
    // "anchor" names a common pair of anchors; "anchorMin" and "anchorMax" give any other.
    void Describe(Fields& fields) override;
    void OnFieldAnimated() override { LayOut(); }

    // In the object's own space, around the pivot.
    const Rect& LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    // The smallest upright rectangles around it: in world units, and in pixels from the screen's bottom left.
    Rect WorldRect();
    Rect ScreenRect();

    // The pivot's distance from the anchor.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    // The size less the distance between the anchors, which is simply the size when they are together.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    // Anchors and pivot run from 0 to 1, from the bottom left.
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // For a direct child of a screen canvas: anchors it to what no notch or system bar covers.
    void AnchorToSafeArea();

    // Covers `area` of the parent's space, whatever the anchors are.
    void PlaceIn(const Rect& area);

    // Rises whenever any rectangle changes its size.
    static std::int64_t Revision() { return revision; }

private:
    friend class Ui;

    void OnEnable() override;
    void FollowParent();
    Rect AnchorArea() const;
    void LayOut();

    static inline std::int64_t revision = 0;

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};

    bool laidOut = false;
    Ref<SceneObject> laidOutUnder;
    Rect rect;
    Vec2 anchorPoint{0};  // in the parent's space
};

}  // namespace qb
