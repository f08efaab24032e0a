#include "game/pieces/kinds/item_striped.h"

#include "game/board/square.h"
#include "game/board/targets/target.h"
#include "game/flow/level_manager.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

using Squares = std::vector<Ref<Square>>;

constexpr float kLingerSeconds = 0.2f;
constexpr float kBandFuseSeconds = 0.1f;

// The cells of the line that a striped piece of that kind clears from `square`.
Squares GetSquaresInRow(const Square& square, ItemsTypes type) {
    const LevelManager& level = *LevelManager::THIS;
    return type == ItemsTypes::HORIZONTAL_STRIPED ? level.GetRowSquare(square.row)
                                                  : level.GetColumnSquare(square.col);
}

// Adds the cells of the centre's row and then of its column, each only once.
void AddCross(Squares& cells, const Square& center) {
    for (const ItemsTypes type : {ItemsTypes::HORIZONTAL_STRIPED, ItemsTypes::VERTICAL_STRIPED}) {
        for (const Ref<Square>& cell : GetSquaresInRow(center, type)) {
            if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
        }
    }
}

// A blast that touches jelly carries it along.
void ReportJelly(const Squares& cells) {
    const auto isJelly = [](const Ref<Square>& cell) { return cell->type == SquareTypes::JellyBlock; };
    if (std::ranges::any_of(cells, isJelly)) Target::CheckSquares(cells);
}

// The two pieces of a combination count for the goals, but are not scored.
void FinishCombination(Ref<Item> first, Ref<Item> second) {
    first->square->DestroyBlock();
    second->square->DestroyBlock();
    Target::CheckItems({first, second});
    first->DestroyBehaviour();
    second->DestroyBehaviour();
}

}  // namespace

void ItemStriped::Destroy(Ref<Item> /*item1*/, Ref<Item> /*item2*/) {
    StartRoutine(DestroyCor());
}

Routine ItemStriped::DestroyCor() {
    const Ref<Square> origin = square;
    origin->DestroyBlock();
    if (IsCaged()) co_return StopDestroy();

    const Ref<LevelManager> level = LevelManager::THIS;
    const bool horizontal = currentType == ItemsTypes::HORIZONTAL_STRIPED;
    SoundBase::PlayLimited(&SoundBase::strippedExplosion);
    level->StripedShow(origin->Object(), horizontal);
    PlayAnimation(horizontal ? "fire_row" : "fire_column");

    for (const Ref<Item>& item : horizontal ? level->GetRow(origin) : level->GetColumn(origin)) {
        item->DestroyItem({.showScore = true, .explodedItem = this});
    }
    const Squares line = GetSquaresInRow(*origin, currentType);
    ReportJelly(line);
    for (const Ref<Square>& cell : line) cell->DestroyBlock();

    co_await Seconds(kLingerSeconds);
    DestroyBehaviour();
}

void ItemStriped::Check(Ref<Item> item1, Ref<Item> item2) {
    const ItemsTypes kind = item2->currentType;
    if (IsStriped(kind)) {
        CheckStripes(item2);
    } else if (kind == ItemsTypes::PACKAGE) {
        StartRoutine(CheckStripePackage(item2));
    } else if (kind == ItemsTypes::MULTICOLOR || kind == ItemsTypes::MARMALADE) {
        item2->Check(item2, item1);
    }
}

void ItemStriped::CheckStripes(Ref<Item> partner) {
    MarkDestroying();
    partner->MarkDestroying();
    SoundBase::PlayLimited(&SoundBase::strippedExplosion);
    LevelManager::THIS->StripedShow(Object(), false);
    LevelManager::THIS->StripedShow(Object(), true);

    Squares cells;
    AddCross(cells, *square);
    ReportJelly(cells);
    for (const Ref<Square>& cell : cells) {
        if (cell->item) {
            cell->item->DestroyItem({.showScore = true, .explodedItem = this});
        } else {
            cell->DestroyBlock();
        }
    }
    FinishCombination(this, partner);
}

Routine ItemStriped::CheckStripePackage(Ref<Item> package) {
    Squares centers = LevelManager::THIS->GetSquaresAroundSquare(package->square);
    centers.push_back(square);

    Squares cells;
    bool horizontal = true;
    for (const Ref<Square>& center : centers) {
        AddCross(cells, *center);
        LevelManager::THIS->StripedShow(center->Object(), std::exchange(horizontal, !horizontal));
    }
    ReportJelly(cells);
    MarkDestroying();
    package->MarkDestroying();
    co_await Seconds(kBandFuseSeconds);

    for (const Ref<Square>& cell : cells) {
        if (!cell->item) continue;
        cell->item->destroyNext = true;
        cell->item->DestroyItem({.showScore = true, .explodedItem = this});
    }
    // The other cells are hit by their own pieces.
    for (const Ref<Square>& cell : cells) {
        if (!cell->item) cell->DestroyBlock();
    }
    SoundBase::PlayLimited(&SoundBase::explosion2);
    FinishCombination(this, package);
}

}  // namespace qb
