#pragma once

#include <array>

#include "engine/base/reset_each_run.h"
#include "engine/scene/component.h"

namespace qb {

class Image;

// The score bar: fills the image on its object and lights a star at each of the level's three scores.
class ProgressBarScript : public Component {
public:
    static constexpr int kStars = 3;
    // The bar that was enabled last.
    static inline Ref<ProgressBarScript> Instance;

    void Describe(Fields& fields) override;

    // Empties the bar, and sets the stars out for the level in play.
    void InitBar();
    void ResetBar() { UpdateDisplay(0); }
    // 1 is a full bar.
    void UpdateDisplay(float x);
    void AddValue(float value);
    // A full bar is emptied.
    bool IsFull();

    // Each has its lit picture as its first child.
    std::array<Ref<SceneObject>, kStars> stars;

private:
    void OnEnable() override;
    void OnUpdate() override;

    void PrepareStars();
    void CheckStars();
    void HideStars();

    // Each star chimes only the first time that it is earned in a run of the program.
    static inline std::array<bool, kStars> starsAwarded{};
    static inline const ResetEachRun resets{starsAwarded};

    Ref<Image> slider;
};

}  // namespace qb
