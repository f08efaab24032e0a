/*
 * Clears rows and columns for striped pieces. Destroy fires one line through DestroyCor. Check
 * tries the two swaps handled here, a cross for two striped pieces and a wide band for a striped
 * one with a package, and hands multicolour and marmalade partners the swap. The helpers collect
 * the cells of a blast and report those with jelly to the goals.
 */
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

// Keeps a cell where lines cross from being listed, and so hit, twice. A full row and column on a
// 9 by 9 board give 9 + 9 - 1 = 17 cells. Null cells are dropped, so callers can use the result
// without testing.
void AddOnce(Squares& cells, const Squares& more) {
    for (const Ref<Square>& cell : more) {
        if (cell && std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
    }
}

// A blast that touches jelly carries it along.
void ReportJelly(const Squares& cells) {
    const auto isJelly = [](const Ref<Square>& cell) { return cell->type == SquareTypes::JellyBlock; };
    if (std::ranges::any_of(cells, isJelly)) Target::CheckSquares(cells);
}

}  // namespace

// Any kind other than HORIZONTAL_STRIPED gives the column.
ItemStriped::Squares ItemStriped::GetSquaresInRow(const Square& cell, ItemsTypes type) {
    const LevelManager& level = *LevelManager::THIS;
    return type == ItemsTypes::HORIZONTAL_STRIPED ? level.GetRowSquare(cell.row)
                                                  : level.GetColumnSquare(cell.col);
}

Item::Items ItemStriped::GetList(Ref<Square> cell) const {
    const LevelManager& level = *LevelManager::THIS;
    return itemMain->currentType == ItemsTypes::HORIZONTAL_STRIPED ? level.GetRow(cell)
                                                                   : level.GetColumn(cell);
}

void ItemStriped::Destroy(Ref<Item> item1, Ref<Item> item2) {
    StartRoutine(DestroyCor(item1, item2));
}

Routine ItemStriped::DestroyCor(Ref<Item> item1, Ref<Item> item2) {
    const Ref<Square> origin = square;
    origin->DestroyBlock();
    // Tested after the hit, so it judges the cell as the hit left it. Wire that is still there
    // calls the blast off.
    if (origin->type == SquareTypes::WireBlock) co_return StopDestroy();

    // itemMain sets the direction and the centre of the line. It is this piece when it is one of
    // the pair, and item1 otherwise.
    itemMain = item1 == this || item2 == this ? Ref<Item>(this) : item1;
    const Ref<LevelManager> level = LevelManager::THIS;
    const Ref<Square> mainCell = itemMain->square;
    SoundBase::PlayLimited(&SoundBase::strippedExplosion);
    level->StripedShow(Object(), itemMain->currentType == ItemsTypes::HORIZONTAL_STRIPED);

    for (const Ref<Item>& item : GetList(mainCell)) {
        if (item) item->DestroyItem({.showScore = true, .explodedItem = this});
    }
    const Squares line = GetSquaresInRow(*mainCell, itemMain->currentType);
    mainCell->DestroyBlock();
    ReportJelly(line);
    for (const Ref<Square>& cell : line) cell->DestroyBlock();

    co_await Seconds(kLingerSeconds);
    DestroyBehaviour();
}

void ItemStriped::Check(Ref<Item> item1, Ref<Item> item2) {
    CheckStripes(item1, item2);
    // CheckStripes may have removed this piece already, and the routine is only started on an
    // object that is still active.
    if (Object().Active()) StartRoutine(CheckStripePackage(item1, item2));
    if (item2->currentType == ItemsTypes::MULTICOLOR || item2->currentType == ItemsTypes::MARMALADE) {
        item2->Check(item2, item1);
    }
}

void ItemStriped::CheckStripes(Ref<Item> item1, Ref<Item> item2) {
    if (!IsStriped(item1->currentType) || !IsStriped(item2->currentType)) return;
    item1->MarkDestroying();
    item2->MarkDestroying();
    // item2 leaves before the blast, while item1 stays until the end. The cross is centred on this
    // piece's cell alone.
    item2->DestroyBehaviour();
    SoundBase::PlayLimited(&SoundBase::strippedExplosion);
    LevelManager::THIS->StripedShow(Object(), false);
    LevelManager::THIS->StripedShow(Object(), true);

    Squares cells;
    AddOnce(cells, GetSquaresInRow(*square, ItemsTypes::HORIZONTAL_STRIPED));
    AddOnce(cells, GetSquaresInRow(*square, ItemsTypes::VERTICAL_STRIPED));
    ReportJelly(cells);
    for (const Ref<Square>& cell : cells) {
        // A piece is left to hit its own cell as it goes, so only empty cells are hit directly.
        if (cell->item) {
            cell->item->DestroyItem({.showScore = true, .explodedItem = this});
        } else {
            cell->DestroyBlock();
        }
    }
    Target::CheckItems({item1, item2});
    item1->square->DestroyBlock();
    item1->DestroyBehaviour();
}

Routine ItemStriped::CheckStripePackage(Ref<Item> item1, Ref<Item> item2) {
    Ref<Item> striped, package;
    // The pair can come in either order, so each is found by kind. Any other pair ends the routine
    // without effect.
    for (const Ref<Item>& item : {item1, item2}) {
        if (!striped && IsStriped(item->currentType)) striped = item;
        if (!package && item->currentType == ItemsTypes::PACKAGE) package = item;
    }
    if (!striped || !package) co_return;

    const Ref<LevelManager> level = LevelManager::THIS;
    // Each centre adds its full row and column. If the centres span three rows and three columns
    // of a 9 by 9 board, that is 27 + 27 - 9 = 45 different cells.
    Squares centers = level->GetSquaresAroundSquare(package->square);
    centers.push_back(item1->square);
    Squares cells;
    bool horizontal = true;
    for (const Ref<Square>& center : centers) {
        if (!center) continue;
        AddOnce(cells, GetSquaresInRow(*center, ItemsTypes::HORIZONTAL_STRIPED));
        AddOnce(cells, GetSquaresInRow(*center, ItemsTypes::VERTICAL_STRIPED));
        // The direction alternates from centre to centre for the show only; the cells collected
        // above cover both.
        level->StripedShow(center->Object(), horizontal);
        horizontal = !horizontal;
    }
    ReportJelly(cells);
    item1->MarkDestroying();
    item2->MarkDestroying();
    co_await Seconds(kBandFuseSeconds);

    for (const Ref<Square>& cell : cells) {
        // Read again after the pause, during which a cell may have lost or changed its piece.
        if (!cell->item) continue;
        cell->item->destroyNext = true;
        cell->item->DestroyItem({.showScore = true, .explodedItem = this});
    }
    // A cell whose piece is being destroyed still holds it; that piece's destruction hits the cell.
    for (const Ref<Square>& cell : cells) {
        if (!cell->item) cell->DestroyBlock();
    }
    SoundBase::PlayLimited(&SoundBase::explosion2);
    striped->square->DestroyBlock();
    package->square->DestroyBlock();
    // The goals are given the two pieces before these are removed below.
    Target::CheckItems({item1, item2});
    striped->DestroyBehaviour();
    package->DestroyBehaviour();
    // Searched last, when the blast has hit its cells and the pair has been told to go.
    level->FindMatches();
}

}  // namespace qb
