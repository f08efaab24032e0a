#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace qb {

class Image;
class Label;
class TargetCounter;

// One entry of a targets panel: a goal's icon with its count, a tick or a cross.
class TargetGUI : public Component {
public:
    // Where copies of a goal's objects fly to, in world space: its entry, else the first entry, else zero.
    static Vec2 GetTargetGUIPosition(std::string_view spriteName);
    static Vec2 GetTargetGUIPosition(int color);

    void Describe(Fields& fields) override;
    void SetSprite(Sprite sprite);
    void BindTargetGUI(Ref<TargetCounter> subTarget);
    void UpdateText();

    Ref<Image> image;
    Ref<Label> text;
    Ref<SceneObject> check, uncheck;
    int color = 0;
    Ref<TargetCounter> subTargetContainer;

private:
    void OnEnable() override;
    void OnUpdate() override;
    Routine KeepMarksCurrent();
    void ShowCount(int count);
};

}  // namespace qb
