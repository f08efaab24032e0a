#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/sprite.h"

// What cells and pieces have in common.

namespace qb {

class FieldBoard;
class Item;
class SceneObject;
class SpriteRenderer;

// Goals recognise their objects by the sprites that these show.
class ISquareItemCommon {
public:
    // Whether it is on the last cell of its falling sequence.
    virtual bool IsBottom() const = 0;
    virtual Sprite GetSprite() const = 0;
    virtual Ref<SpriteRenderer> GetSpriteRenderer() const = 0;
    std::vector<Ref<SpriteRenderer>> GetSpriteRenderers() const;
    // GetSpriteRenderers' renderers in its order, without building the list: goals count them on every mark.
    virtual void ForEachSpriteRenderer(
        const std::function<void(const Ref<SpriteRenderer>&)>& visit) const = 0;

protected:
    ~ISquareItemCommon() = default;
};

inline std::vector<Ref<SpriteRenderer>> ISquareItemCommon::GetSpriteRenderers() const {
    std::vector<Ref<SpriteRenderer>> renderers;
    ForEachSpriteRenderer([&](const Ref<SpriteRenderer>& renderer) { renderers.push_back(renderer); });
    return renderers;
}

class IField {
public:
    virtual Ref<FieldBoard> GetField() const = 0;

protected:
    ~IField() = default;
};

class IMarmaladeTargetable {
public:
    Ref<SceneObject> GetMarmaladeTarget() const { return marmaladeTarget; }
    void SetMarmaladeTarget(Ref<SceneObject> fly) { marmaladeTarget = fly; }
    virtual Ref<SceneObject> GetSceneObject() const = 0;
    // The piece itself, or a cell's piece.
    virtual Ref<Item> GetItem() = 0;

    // The fly that has claimed this as its target.
    Ref<SceneObject> marmaladeTarget;

protected:
    ~IMarmaladeTargetable() = default;
};

}  // namespace qb
