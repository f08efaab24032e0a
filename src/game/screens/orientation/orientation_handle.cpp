/*
 * Both components act only when an orientation is announced, so nothing is placed or resized on
 * enable itself. One copies stored rectangles onto its elements, the other recomputes a camera's
 * size from the screen's shape.
 */
#include "game/screens/orientation/orientation_handle.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/resources/fields.h"
#include "engine/ui/rect_transform.h"

namespace qb {
namespace {

constexpr float kViewWidth = 7.5f;  // world units

}  // namespace

void OrientationPosition::Describe(Fields& fields) {
    fields("orientation", orientation);
    fields("rectTransform", rectTransform);
}

void OrientationObject::Describe(Fields& fields) {
    fields("obj", obj);
    fields("list", list);
}

void OrientationHandle::Describe(Fields& fields) {
    fields("list", list);
}

void OrientationHandle::OnEnable() {
    Listen(OrientationListener::OnOrientationChanged, &OrientationHandle::OnOrientationChanged);
}

void OrientationHandle::OnOrientationChanged(ScreenOrientation orientation) {
    for (const OrientationObject& entry : list) {
        for (const OrientationPosition& place : entry.list) {
            // An orientation without an entry leaves the elements where they are; of two entries
            // for the same one, the later wins.
            if (place.orientation != orientation) continue;
            for (const Ref<RectTransform>& element : entry.obj) {
                element->SetAnchoredPosition(place.rectTransform.min);
                element->SetSizeDelta(place.rectTransform.Size());
            }
        }
    }
}

void OrientationCameraHandle::Describe(Fields& fields) {
    fields("mainCamera", mainCamera);
}

void OrientationCameraHandle::OnEnable() {
    Listen(OrientationListener::OnOrientationChanged, [this](ScreenOrientation) {
        // The orthographic size is half the view's height: 1080 by 1920 gives 3.75 * 1920 / 1080,
        // about 6.67, and 1920 by 1080 about 2.11.
        if (mainCamera) mainCamera->orthographicSize = kViewWidth / 2 * Screen::Height() / Screen::Width();
    });
}

}  // namespace qb
