#pragma once

#include "game/board/level/square_blocks.h"

namespace qb {

class IColorGenerator;
class Item;
class SpriteRenderer;

// A part of a piece that follows its colour.
class IColorChangable {
public:
    virtual void OnColorChanged(int color) = 0;

protected:
    ~IColorChangable() = default;
};

// Holds a piece's colour and shows the sprite for it.
class IColorableComponent : public Component {
public:
    // Above every real colour, and different for each component.
    static int UniqueColorOf(const Component& component);

    void Describe(Fields& fields) override;

    // Ignores a colour that has no sprite.
    void SetColor(int value);
    void RandomizeColor(IColorGenerator& generator);

    // By colour. A level without a set of its own gets the first.
    const std::vector<Sprite>& GetSprites(int level) const;
    Sprite GetSprite(int level, int spriteColor) const;
    const std::vector<Sprite>& GetSpritesOrAdd(int level);

    int color = 0;
    std::vector<SpritePerLevel> Sprites;
    // By default the first renderer in the children.
    Ref<SpriteRenderer> directSpriteRenderer;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Item> itemComponent;
    std::vector<Ref<IColorableComponent>> iColorableComponents;
    std::vector<Ref<IColorChangable>> iColorChangables;
};

// A sprite below a piece that shows the piece's colour.
class NestedColor : public Component, public IColorChangable {
public:
    void OnColorChanged(int color) override;

    // One per colour, those of the piece for the level at hand when the part was made.
    std::vector<Sprite> Sprites;

private:
    void OnCreate() override;
};

}  // namespace qb
