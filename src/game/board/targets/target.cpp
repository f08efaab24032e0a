/*
 * Expands a goal definition into its sub-targets, reads and lowers their counts, and hands
 * destroyed pieces and hit cells to the counters of the level in play. Sub-targets built here
 * start with a count of zero, so the level's data or a goal kind's InitTarget has to fill it in.
 */
#include "game/board/targets/target.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "game/board/blocks/block_templates.h"
#include "game/board/level/unused_fields.h"
#include "game/board/level_in_play.h"
#include "game/pieces/colors/colorable_component.h"

namespace qb {
namespace {

SubTargetContainer SubTarget(const Template& object, Sprite sprite) {
    SubTargetContainer subTarget;
    subTarget.targetTemplate = object;
    subTarget.extraObject = sprite;
    return subTarget;
}

}  // namespace

std::vector<SubTargetContainer> SubTargetContainer::Of(const TargetContainer& definition, int level) {
    std::vector<Template> objects;
    for (const Template& object : definition.templates) {
        // A layered block is replaced by its layers, so one template with three layers gives three
        // entries.
        const Ref<LayeredBlock> layered = object.GetComponent<LayeredBlock>();
        std::ranges::copy(layered ? layered->layers : std::vector{object}, std::back_inserter(objects));
    }

    std::vector<SubTargetContainer> subTargets;
    for (const Template& object : objects) {
        const Ref<IColorableComponent> colors = object.GetComponent<IColorableComponent>();
        // Colours are split out only when a single object remains: one template with four sprites
        // at this level gives four sub-targets, while two colourable templates give one each, with
        // the prototype's picture.
        if (colors && objects.size() == 1) {
            for (const Sprite sprite : colors->GetSprites(level))
                subTargets.push_back(SubTarget(object, sprite));
        } else {
            subTargets.push_back(
                SubTarget(object, object.Prototype().GetComponentInChildren<SpriteRenderer>()->sprite));
        }
    }
    return subTargets;
}

void SubTargetContainer::Describe(Fields& fields) {
    fields("targetTemplate", targetTemplate);
    fields("count", count);
    fields("extraObject", extraObject);
    SkipUnused(fields, {"Savecount", "preCount", "extraObjects", "color", "TargetGui", "targetLevel",
                        "collectingAction"});
    // The stored preCount is skipped above and taken from count, since nothing is on its way yet.
    preCount = count;
}

void SubTargetContainer::changeCount(int i) {
    // Clamped at zero: 2 changed by -3 gives 0.
    preCount = count = std::max(count + i, 0);
}

void Target::CheckItems(const std::vector<Ref<Item>>& items) {
    for (const auto& counter : LevelInPlay().TargetCounters) counter->CheckTarget(items);
}

void Target::CheckSquares(const std::vector<Ref<Square>>& squares) {
    // The true marks a report of hit cells, on which a Clear goal does not search for cleared
    // blocks.
    for (const auto& counter : LevelInPlay().TargetCounters) counter->CheckTarget(squares, true);
}

}  // namespace qb
