#include "game/pieces/kinds/item_multicolor.h"

#include "engine/base/random.h"
#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/board/field_board.h"
#include "game/board/level/level_data.h"
#include "game/flow/level_manager.h"
#include "game/flow/level_waits.h"
#include "game/pieces/kinds/item_marmalade.h"
#include "game/screens/effects/lightning.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr size_t kPiecesPerBeat = 2;
constexpr float kBeatSeconds = 0.2f;
constexpr float kColumnSeconds = 0.1f;
// Above its own lightning.
constexpr int kChargedOrder = 7;

// Never the level's last colour.
int RandomColor() {
    return RulesRandom().Range(0, LevelManager::THIS->levelData->colorLimit - 1);
}

}  // namespace

void ItemMulticolor::Describe(Fields& fields) {
    Item::Describe(fields);
    fields("lightningTemplate", lightningTemplate);
}

void ItemMulticolor::InitItem() {
    Item::InitItem();
    activated = jellySpread = false;
}

void ItemMulticolor::Check(Ref<Item> /*item1*/, Ref<Item> item2) {
    if (activated || (item2 && !item2->Combinable && item2->currentType != ItemsTypes::MULTICOLOR)) return;
    jellySpread = IsOnJelly() || (item2 && item2->IsOnJelly());
    Activate();

    if (!item2) {
        StartRoutine(DestroyColor(RandomColor()));
    } else if (item2->currentType == ItemsTypes::MULTICOLOR) {
        StartRoutine(DestroyDoubleMulticolor(item2));
    } else if (IsBonus(item2->currentType)) {
        StartRoutine(SetTypeByColor(item2));
    } else {
        StartRoutine(DestroyColor(item2->color()));
        item2->DestroyItem();
    }
}

void ItemMulticolor::Destroy(Ref<Item> item1, Ref<Item> item2) {
    if (activated) return;
    if (item2) return item1->SmoothDestroy();
    if (IsCaged()) square->DestroyBlock();
    Activate();
    StartRoutine(DestroyColor(explodedItem ? explodedItem->color() : RandomColor()));
}

void ItemMulticolor::Activate() {
    activated = true;
    MarkDestroying();
    PlayAnimation("charge");
    GetSpriteRenderer()->sortingLayer = SortingLayer::FlyingItem;
    SetOrder(kChargedOrder);
}

Routine ItemMulticolor::DestroyColor(int swept) {
    SoundBase::Play(&SoundBase::colorBombExpl);
    const std::function<void(Item&)> destroy = [this](Item& item) {
        item.DestroyItem({.showScore = true, .explodedItem = this, .explEffect = true});
    };
    co_await IterateItems(field->GetItemsByColor(swept), destroy);
    LevelManager::THIS->FindMatches();
    SmoothDestroy();
}

Routine ItemMulticolor::SetTypeByColor(Ref<Item> partner) {
    const int swept = partner->color();
    const ItemsTypes kind = partner->currentType;
    Items plain = field->GetItemsByColor(swept);
    std::erase_if(plain, [](const Ref<Item>& item) { return item->currentType != ItemsTypes::NONE; });
    partner->DestroyItem();

    const std::function<void(Item&)> convert = [kind](Item& item) {
        item.SetType(IsStriped(kind) ? RandomStriped() : kind);
    };
    co_await IterateItems(plain, convert);
    co_await DestroyColor(swept);
}

Routine ItemMulticolor::IterateItems(Items items, std::function<void(Item&)> action) {
    const std::vector<ItemInPlay> remaining(items.begin(), items.end());
    const size_t perBeat = std::min(items.size(), kPiecesPerBeat);
    size_t taken = 0;
    for (const ItemInPlay& entry : remaining) {
        const Ref<Item> item = entry.Get();
        if (!item || item->destroying) continue;
        SpreadJelly(*item->square);
        CreateLightning(item->Object());
        action(*item);
        if (++taken % perBeat == 0) co_await Seconds(kBeatSeconds);
    }
    co_await Seconds(kBeatSeconds);
}

Routine ItemMulticolor::DestroyDoubleMulticolor(Ref<Item> partner) {
    partner->SmoothDestroy();
    for (int col = 0; col < field->fieldData.maxCols; ++col) {
        const Items swept = SweepColumn(col);
        if (LevelManager::THIS->AdditionalSettings.MulticolorSpreadJellyOnlyUnder) {
            co_await WaitWhileDestroyPipeline(swept);
        }
        co_await Seconds(kColumnSeconds);
    }
    SmoothDestroy();
}

Item::Items ItemMulticolor::SweepColumn(int col) {
    const LevelManager& level = *LevelManager::THIS;
    Items items = level.GetColumn(col);
    std::erase_if(items, [](const Ref<Item>& item) { return item->destroying; });
    for (const Ref<Item>& item : items) {
        CreateLightning(item->Object());
        SpreadJelly(*item->square);
        item->DestroyItem({.explEffect = true});
        // One that a cage has saved keeps its flies.
        if (const auto marmalade = item.As<ItemMarmalade>()) marmalade->noMarmaladeLaunch = item->destroying;
    }

    if (!level.AdditionalSettings.DoubleMulticolorDestroySquaresAndSpreadJelly) return items;
    for (const Ref<Square>& cell : level.GetColumnSquare(col)) {
        // The bolt to the cell's piece serves for both.
        if (!cell->item && !cell->IsNone()) CreateLightning(cell->Object());
        if (cell->type == SquareTypes::SolidBlock) cell->DestroyBlock();
        SpreadJelly(*cell);
    }
    return items;
}

void ItemMulticolor::SpreadJelly(Square& cell) const {
    if (jellySpread) cell.SetType(SquareTypes::JellyBlock);
}

void ItemMulticolor::CreateLightning(const SceneObject& to) const {
    lightningTemplate.Instantiate()->GetComponent<Lightning>()->SetLight(Object().Position(), to.Position());
}

}  // namespace qb
