#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace qb {

class Image;
class Label;
class RewardWheel;

// The popup that shows what the player has just been given.
class RewardIcon : public Component {
public:
    static constexpr int kGems = 0;
    static constexpr int kLife = 1;

    void Describe(Fields& fields) override;

    void SetIconSprite(int index);
    // Shows a copy of the sector's object in place of the icon.
    void SetWheelReward(const RewardWheel& sector);
    // How many were paid, under the icon; each new reward hides it again.
    void ShowAmount(int amount);

    std::vector<Sprite> sprites;
    Ref<Image> icon;
    Ref<SceneObject> iconHolder;
    Ref<Label> text, rewardName;

private:
    void OnCreate() override;

    void Clear();
};

}  // namespace qb
