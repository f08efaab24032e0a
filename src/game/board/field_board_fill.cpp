/*
 * Fills the cells with pieces and then reworks the first fill to remove ready-made matches.
 * GenerateNewItems puts down the level's placed pieces and deals the rest; DeleteMatches recolours
 * over several frames, unhides the pieces and changes the game state. Pieces marked `tutorialItem`
 * are left alone by the match breaking and by the choice of marmalades. Both the first fill and
 * the refills go through GenerateNewItems, told apart by `falling`.
 */
#include "engine/base/random.h"
#include "game/board/field_board.h"
#include "game/board/level_in_play.h"
#include "game/flow/level_waits.h"
#include "game/pieces/colors/colorable_component.h"
#include "game/pieces/hints/ai.h"
#include "game/pieces/item.h"
#include "game/pieces/matching/combine_manager.h"

namespace qb {
namespace {

bool PlacesIngredients(const SquareBlocks& record) {
    return record.item && record.item->ItemType == ItemsTypes::INGREDIENT;
}

// A piece without a colour component is passed over.
void Recolor(const Item& piece, IColorGenerator& generator) {
    if (piece.colorableComponent) piece.colorableComponent->RandomizeColor(generator);
}

// Every match is made of whole runs, so a piece in none of them is in no match.
bool InAnyMatch(CombineManager& finder, const FieldBoard& field, const Ref<Item>& piece) {
    return std::ranges::any_of(finder.GetRuns(field),
                               [&](const Combine& run) { return run.Contains(piece); });
}

// Some colour takes the piece out of every match: the level's own pieces do not hold it in one.
bool CanLeaveMatches(CombineManager& finder, const FieldBoard& field, const Ref<Item>& piece) {
    // The colours are tried on the piece itself, from 0 to colorLimit - 1, while its neighbours
    // keep theirs. The answer therefore holds only for the board as it stands, and the dealt
    // colour has to be put back before returning.
    const int dealt = piece->color();
    bool free = false;
    for (int color = 0; color < LevelInPlay().colorLimit && !free; ++color) {
        piece->SetColor(color);
        free = !InAnyMatch(finder, field, piece);
    }
    piece->SetColor(dealt);
    return free;
}

bool OnlyPlaced(const Combine& combine) {
    return std::ranges::all_of(combine.items, [](const Ref<Item>& piece) { return piece->tutorialItem; });
}

}  // namespace

void FieldBoard::GenerateNewItems(bool falling) {
    const LevelData& level = LevelInPlay();
    // Any one of the three conditions is enough. The flag is only ever raised here, not lowered.
    if (std::ranges::any_of(fieldData.levelSquares, PlacesIngredients) ||
        LevelData::THIS->target->name.find("Ingredients") != std::string::npos || !level.SpawnerExits) {
        IngredientsByEditor = true;
    }

    for (int row = 0; row < fieldData.maxRows; ++row) {
        for (int col = 0; col < fieldData.maxCols; ++col) {
            const Ref<Square> square = GetSquare(col, row);
            // A refill also skips cells with something solid above them, while the first fill
            // covers them.
            if (square->IsNone() || !square->CanGoInto() || (falling && square->IsHaveSolidAbove()) ||
                square->item) {
                continue;
            }
            // A level file writes a placed piece only with its kind or colour, so it always has a picture.
            const std::optional<ItemForEditor>& placed = fieldData.At({col, row}).item;
            // Placed pieces belong to the first fill; a refill of the same cell deals a random
            // one.
            if (!falling && placed) {
                if (const Ref<Item> piece =
                        square->GenItem(false, placed->ItemType, placed->Color, &*placed)) {
                    piece->tutorialItem = true;
                    // The address points into `fieldData`, so the record must stay where it is for
                    // as long as the piece uses it.
                    piece->itemForEditor = &*placed;
                    square->SetItem(piece);
                }
            }
            // Also catches a placed piece that GenItem did not deliver: the cell gets a random one
            // instead.
            if (!square->item) GenSimpleItem(falling, *square);
        }
    }
}

void FieldBoard::GenSimpleItem(bool falling, Square& square) {
    square.GenItem(falling, ItemsTypes::NONE, Square::kRandomColor, nullptr, false);
}

void FieldBoard::ChangeFoundCombines(const std::vector<Combine>& combines) {
    for (const Combine& combine : combines) ChangeFoundCombines(std::vector<Items>{combine.items});
}

void FieldBoard::ChangeFoundCombines(const std::vector<Items>& combines) {
    for (const Items& items : combines) {
        for (const Ref<Item>& piece : items) {
            if (!piece->tutorialItem) Recolor(*piece, *colorGenerator);
        }
    }
}

void FieldBoard::RegenItems([[maybe_unused]] bool falling) {
    for (const Ref<Square>& square : squaresArray) {
        if (square->IsNone() || !square->CanGoInto() || square->IsHaveSolidAbove()) continue;
        // Bonus pieces and other special kinds keep their colours.
        if (square->item && square->item->currentType == ItemsTypes::NONE)
            Recolor(*square->item, *colorGenerator);
    }
}

Routine FieldBoard::DeleteMatches(bool excludeTutorialItems) {
    CombineManager& finder = LevelManager::THIS->CombineManager();
    std::vector<Combine> combines, allCombines, marmalades;
    // The runs whole: the check cuts a run of seven or more to its pattern window, and a dealt piece beyond
    // the window would stand in the match when the level placed the rest.
    const auto find = [&] {
        combines = finder.GetCombines(*this, ItemsTypes::NONE);
        allCombines = finder.GetRuns(*this);
    };
    while (true) {
        find();
        ChangeFoundCombines(combines);
        ChangeFoundCombines(allCombines);
        // Searches again so that the tests at the end of the round judge the recoloured board. A
        // marmalade block is recoloured after this search, but its entry in `marmalades` keeps the
        // last test from ending the loop.
        find();
        marmalades.clear();
        if (const std::optional<Combine> block = AI::THIS->GetMarmaladeCombines(this, true))
            marmalades.push_back(*block);
        std::erase_if(marmalades, [](const Combine& block) { return block.items.empty(); });
        ChangeFoundCombines(marmalades);
        if (excludeTutorialItems && std::ranges::all_of(combines, OnlyPlaced)) break;
        // Spreads the rounds over frames, so a board that takes many of them does not hold up the
        // game.
        co_await EndOfFrame();
        // Placed pieces keep their colours, so matches that they hold would keep the level here for ever.
        const auto recolourable = [&](const Ref<Item>& piece) {
            // Being dealt is not enough. Where three in a row match and colorLimit is 2, a dealt
            // piece between the placed pairs 0 0 and 1 1 completes a run with either colour, so
            // waiting for it to change would never end.
            return !piece->tutorialItem && CanLeaveMatches(finder, *this, piece);
        };
        const auto mayChange = [&](const Combine& combine) {
            return std::ranges::any_of(combine.items, recolourable);
        };
        if (std::ranges::none_of(combines, mayChange) && std::ranges::none_of(allCombines, mayChange) &&
            marmalades.empty())
            break;
    }
    // Comes after the loop, so the pieces are unhidden once the recolouring is over.
    for (const Ref<Item>& item : GetItems()) item->Hide(false);
    co_await WaitWhileFall();
    LevelManager::THIS->SetGameStatus(GameState::WaitForPopup);
}

void FieldBoard::CreateTestItems() {
    // Both ends are included, so this covers columns 3 to 4 and rows 3 to 4. On a small board some
    // entries are empty, hence the test below.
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

    // The first pick is removed by identity as well as by kind, so the second draw cannot return
    // it even if its `currentType` has not changed yet. With a single candidate the board gets one
    // marmalade.
    std::erase_if(candidates, [&first](const Ref<Item>& piece) {
        return piece == first || piece->currentType == ItemsTypes::MARMALADE;
    });
    if (candidates.empty()) return;
    RulesRandom().Pick(candidates)->SetType(ItemsTypes::MARMALADE, options);
}

}  // namespace qb
