#pragma once

#include "engine/render/sprite.h"
#include "engine/resources/template.h"
#include "game/screens/localization/localization_index.h"

// The goal definitions that all levels share, and each level's choice among them.

namespace qb {

// When one of a goal's objects counts.
enum class CollectingTypes {
    Destroy,
    ReachBottom,
    Spread,  // a cell counts when the goal's sprite covers it
    Clear,   // a block counts when nothing lies on it any more
};

enum class SetCount { Manually, FromLevel };

struct SpriteObject {
    void Describe(Fields& fields);

    Sprite icon;
    bool uiSprite = false;  // the one that the panel shows
};
using SpriteList = std::vector<SpriteObject>;

struct SprArray {
    void Describe(Fields& fields);

    SpriteList sprites;
};

struct LocalizationIndexFolder {
    void Describe(Fields& fields);

    LocalizationIndex description, failed;
};

struct TargetContainer {
    void Describe(Fields& fields);
    std::string GetDescription() const;
    std::string GetFailedDescription() const;

    std::string name;
    LocalizationIndexFolder localization;
    CollectingTypes collectAction = CollectingTypes::Destroy;
    SetCount setCount = SetCount::Manually;
    // The goal never holds back the move to the next board.
    bool CanSwithSublevel = false;
    // The first set serves a level that lists no sprites of its own.
    std::vector<SprArray> defaultSprites;
    std::vector<Template> templates;
};

struct TargetEditorScriptable {
    // Read once; the definitions stay where they are as long as the resources live.
    static const TargetEditorScriptable& Load();

    void Describe(Fields& fields);
    // Null for an unknown name.
    const TargetContainer* GetTargetbyName(std::string_view name) const;

    std::vector<TargetContainer> targets;
};

// A definition is written as its name.
void Read(const Value& value, const TargetContainer*& out);

// One goal of a level.
struct TargetObject {
    void Describe(Fields& fields);

    const TargetContainer* targetType = nullptr;
    SpriteList sprites;
    int CountDrawer = 0;  // for the stars goal, the number of stars
    bool NotFinishUntilMoveOut = false;
    bool ShowTheScoreForStar = false;
};

struct TargetLevel {
    void Describe(Fields& fields);

    std::vector<TargetObject> targets;
};

}  // namespace qb
