#include "engine/base/random.h"
#include "game/board/field_board.h"
#include "game/board/level_in_play.h"
#include "game/flow/level_waits.h"
#include "game/pieces/colors/colorable_component.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/combine.h"

namespace qb {
namespace {

constexpr int kColorDraws = 12;

bool PlacesIngredients(const SquareBlocks& record) {
    return record.item && record.item->ItemType == ItemsTypes::INGREDIENT;
}

// Whether a piece of `color` on the cell would stand in a line of three or a square of four.
bool WouldMatch(const Ref<Square>& square, int color, bool withPlacedOnly = false) {
    const auto partner = [&](const Ref<Square>& from, Vec2 side) {
        const Ref<Square> neighbor = from->GetNeighbor(side);
        const Ref<Item> piece = neighbor ? neighbor->item : nullptr;
        const bool same = piece && piece->Combinable && piece->color() == color;
        return same && (piece->tutorialItem || !withPlacedOnly) ? neighbor : nullptr;
    };
    return std::ranges::any_of(Square::kSides, [&](Vec2 side) {
        const Ref<Square> next = partner(square, side);
        if (!next) return false;
        if (partner(next, side) || partner(square, -side)) return true;
        const Vec2 across{side.y, -side.x};
        const Ref<Square> beside = partner(square, across);
        return beside && (partner(next, across) || partner(beside, side));
    });
}

// The level has placed the piece, or has left no colour for it that does not match.
bool IsFixedByLevel(const Ref<Square>& square) {
    if (square->item->tutorialItem) return true;
    for (int color = 0; color < LevelInPlay().colorLimit; ++color) {
        if (!WouldMatch(square, color, /*withPlacedOnly=*/true)) return false;
    }
    return true;
}

void Recolor(const Item& piece, IColorGenerator& generator) {
    if (piece.colorableComponent) piece.colorableComponent->RandomizeColor(generator);
}

}  // namespace

void FieldBoard::GenerateNewItems(bool falling) {
    const LevelData& level = LevelInPlay();
    if (std::ranges::any_of(fieldData.levelSquares, PlacesIngredients) ||
        level.target->name.find("Ingredients") != std::string::npos || !level.SpawnerExits) {
        IngredientsByEditor = true;
    }

    for (int row = 0; row < fieldData.maxRows; ++row) {
        for (int col = 0; col < fieldData.maxCols; ++col) {
            const Ref<Square> square = GetSquare(col, row);
            if (square->IsNone() || !square->CanGoInto() || (falling && square->IsHaveSolidAbove()) ||
                square->item) {
                continue;
            }
            // A level file writes a placed piece only with its kind or colour, so it always has a picture.
            const std::optional<ItemForEditor>& placed = fieldData.At({col, row}).item;
            if (!falling && placed) {
                if (const Ref<Item> piece =
                        square->GenItem(false, placed->ItemType, placed->Color, &*placed)) {
                    piece->tutorialItem = true;
                    piece->itemForEditor = &*placed;
                    square->SetItem(piece);
                }
            }
            if (!square->item) GenSimpleItem(falling, *square);
        }
    }
}

void FieldBoard::GenSimpleItem(bool falling, Square& square) {
    square.GenItem(falling, ItemsTypes::NONE, Square::kRandomColor, nullptr, false);
}

void FieldBoard::ChangeFoundCombines(const std::vector<Combine>& combines) {
    for (const Combine& combine : combines) {
        for (const Ref<Item>& piece : combine.items) {
            if (!piece->tutorialItem) Recolor(*piece, *colorGenerator);
        }
    }
}

void FieldBoard::RegenItems([[maybe_unused]] bool falling) {
    for (const Ref<Square>& square : squaresArray) {
        if (square->IsNone() || !square->CanGoInto() || square->IsHaveSolidAbove()) continue;
        if (square->item && square->item->currentType == ItemsTypes::NONE)
            Recolor(*square->item, *colorGenerator);
    }
}

bool FieldBoard::RecolorMatches(bool keepPlacedPieces) {
    bool found = false;
    for (const Ref<Square>& square : squaresArray) {
        const Ref<Item> piece = square->item;
        if (!piece || !piece->Combinable || (keepPlacedPieces && IsFixedByLevel(square))) continue;
        // Every colour may match here, until a neighbour has changed in its turn.
        for (int draw = 0; draw < kColorDraws && WouldMatch(square, piece->color()); ++draw) {
            Recolor(*piece, *colorGenerator);
            found = true;
        }
    }
    return found;
}

Routine FieldBoard::DeleteMatches() {
    for (bool found = true; found;) {
        found = RecolorMatches(true);
        co_await EndOfFrame();
    }
    co_await WaitWhileFall();
    LevelManager::THIS->SetGameStatus(GameState::WaitForPopup);
}

void FieldBoard::CreateTestItems() {
    for (const Ref<Square>& square : GetFieldSeqment({3, 3}, {1, 1})) {
        if (square && square->item) square->item->SetColor(0);
    }
}

void FieldBoard::CreateMarmalade() {
    Items candidates = GetItems(true, {}, true);
    std::erase_if(candidates, [](const Ref<Item>& piece) { return piece->tutorialItem; });
    if (candidates.empty()) return;
    const ChangeOptions options{.callback = nullptr, .destroyBlock = true};
    const Ref<Item> first = RulesRandom().Pick(candidates);
    first->SetType(ItemsTypes::MARMALADE, options);

    std::erase_if(candidates, [&first](const Ref<Item>& piece) {
        return piece == first || piece->currentType == ItemsTypes::MARMALADE;
    });
    if (candidates.empty()) return;
    RulesRandom().Pick(candidates)->SetType(ItemsTypes::MARMALADE, options);
}

}  // namespace qb
