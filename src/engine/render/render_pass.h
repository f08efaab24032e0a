#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sorting.h"

namespace qb {

class Display;
class Renderer;
class SceneObject;

// Puts the scene's renderers in order and hands their picture to the display.
class RenderPass {
public:
    void Run(Display& display);

private:
    static constexpr int kNoGroup = 0;

    struct Entry {
        int group;  // the id of the sorting group's object
        SortKey key;
        int id;
        Renderer* renderer;
        bool isGroup;
    };
    struct Mask {
        Rect onScreen;
        std::optional<SortingLayer> layer;
    };

    void CollectMasks();
    void CollectRenderers();
    int GroupAround(const SceneObject* object) const;
    void DrawGroup(int group);
    void ApplyMasks(const Renderer& renderer, size_t firstQuad);

    DrawList list;
    Affine view;
    std::vector<int> groups;  // sorted
    std::vector<Entry> entries;
    std::vector<Mask> masks;
    std::vector<Rect> masksInEffect;
};

}  // namespace qb
