/*
 * Builds one draw list per frame and presents it. Masks and renderers are first gathered into flat
 * vectors, the entries are sorted so that each group forms one run, and DrawGroup then walks those
 * runs, starting with the ungrouped entries and calling itself for nested groups. Both collecting
 * steps must be done before drawing, which searches the sorted entries and reads the masks.
 */
#include "engine/render/render_pass.h"

#include <algorithm>
#include <span>

#include "engine/base/guard.h"
#include "engine/render/camera.h"
#include "engine/render/sprites/sorting_group.h"
#include "engine/render/sprites/sprite_mask.h"
#include "engine/scene/scene.h"
#include "engine/services/display.h"

namespace qb {

void RenderPass::Run(Display& display) {
    if (!display.IsVisible()) return;
    const Ref<Camera> camera = Camera::Main();
    view = camera ? camera->View() : Affine{};
    list.Begin(display.Size(), camera ? camera->backgroundColor : kBlack);
    CollectMasks();
    CollectRenderers();
    DrawGroup(kNoGroup);
    display.Present(list);
}

void RenderPass::CollectMasks() {
    masks.clear();
    Scene::ForEach<SpriteMask>([&](const SpriteMask& mask) {
        const Rect onScreen = BoundsOf(Rect::Around(kZero, mask.size), view * mask.Object().ToWorld());
        masks.push_back({onScreen, mask.sortingLayer});
    });
}

void RenderPass::CollectRenderers() {
    groups.clear();
    Scene::ForEach<SortingGroup>([&](const SortingGroup& group) { groups.push_back(group.Object().Id()); });
    // GroupAround finds ids by binary search, which needs this order.
    std::ranges::sort(groups);

    entries.clear();
    Scene::ForEach<Renderer>([&](Renderer& renderer) {
        const bool isGroup = typeid(renderer) == typeid(SortingGroup);
        // A group's own entry belongs to whatever group lies above it, hence the start at the
        // parent. Starting at its own object would list it inside itself, and DrawGroup would
        // recurse without end.
        const int group = GroupAround(isGroup ? renderer.Object().Parent().Get() : &renderer.Object());
        entries.push_back({group, renderer.Sorting(), renderer.Id(), &renderer, isGroup});
    });
    std::ranges::sort(entries, {},
                      [](const Entry& entry) { return std::tie(entry.group, entry.key, entry.id); });
}

int RenderPass::GroupAround(const SceneObject* object) const {
    for (; object && !groups.empty(); object = object->Parent().Get()) {
        if (std::ranges::binary_search(groups, object->Id())) return object->Id();
    }
    return kNoGroup;
}

void RenderPass::DrawGroup(int group) {
    const auto first = std::ranges::lower_bound(entries, group, {}, &Entry::group);
    const auto last = std::ranges::upper_bound(entries, group, {}, &Entry::group);
    for (const Entry& entry : std::span(first, last)) {
        Renderer& renderer = *entry.renderer;
        // Quads from this index on belong to the entry, including those of a whole nested group,
        // so a mask applies to them together.
        const size_t firstQuad = list.Quads().size();
        if (entry.isGroup) {
            DrawGroup(renderer.Object().Id());
        } else {
            list.SetView(view);
            Guarded(&renderer, "Draw", [&] { renderer.Draw(list); });
        }
        if (renderer.maskInteraction != MaskInteraction::None) ApplyMasks(renderer, firstQuad);
    }
}

void RenderPass::ApplyMasks(const Renderer& renderer, size_t firstQuad) {
    masksInEffect.clear();
    for (const Mask& mask : masks) {
        if (!mask.layer || mask.layer == renderer.sortingLayer) masksInEffect.push_back(mask.onScreen);
    }
    const bool showInside = renderer.maskInteraction == MaskInteraction::VisibleInsideMask;
    // With no mask in effect, a renderer visible outside masks stays as it is, but one visible
    // inside them must still be masked, by an empty set.
    if (showInside || !masksInEffect.empty()) list.Mask(firstQuad, masksInEffect, showInside);
}

}  // namespace qb
