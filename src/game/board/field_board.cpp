#include "game/board/field_board.h"

#include "engine/render/sprites/sprite_renderer.h"
#include "engine/resources/fields.h"
#include "game/board/direction_cloud_effect.h"
#include "game/flow/level_manager.h"
#include "game/flow/object_pooler.h"
#include "game/pieces/item.h"

namespace qb {

void FieldBoard::Describe(Fields& fields) {
    fields("squareTemplate", squareTemplate);
    fields("squareSprite1", squareSprite1);
    fields("outline1", outline1);
    fields("outline2", outline2);
    fields("outline3", outline3);
    fields("squareWidth", squareWidth);
    fields("squareHeight", squareHeight);
    fields("firstSquarePosition", firstSquarePosition);
}

void FieldBoard::CreateField(std::shared_ptr<IColorGenerator> generator) {
    colorGenerator = std::move(generator);
    squaresArray.clear();
    for (const SquareBlocks& record : fieldData.levelSquares) {
        const int parity = record.position.x + record.position.y + fieldData.maxCols;
        CreateSquare(record, parity % 2 == 0);
    }
    SetPivot();
    SetPosY(0);

    for (const SquareBlocks& record : fieldData.levelSquares) {
        if (record.HasBlocks()) GetSquare(Vec2(record.position))->SetType(record);
    }
    LinkSquares();
    DirectionCloudEffect::SetGroupSquares(squaresArray, enterPoints);

    GenerateNewItems(false);
    StartRoutine(DeleteMatches(false));
    if (LevelManager::THIS->enableMarmalade()) CreateMarmalade();
}

void FieldBoard::CreateSquare(const SquareBlocks& record, bool chessColor) {
    const Ref<SceneObject> object = squareTemplate.Instantiate(&Object());
    object->SetLocalPosition(firstSquarePosition + Vec2(record.position) * Vec2(squareWidth, -squareHeight));
    const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>();
    if (chessColor) renderer->sprite = squareSprite1;
    renderer->SetEnabled(!record.IsHole());

    const Ref<Square> square = object->GetComponent<Square>();
    square->field = this;
    square->col = record.position.x;
    square->row = record.position.y;
    square->type = record.IsHole() ? SquareTypes::NONE : SquareTypes::EmptySquare;
    square->direction = record.direction;
    square->isEnterPoint = record.enterSquare;
    square->teleportDestinationCoord = record.teleportCoordinatesLinked;
    if (!record.spawners.empty()) square->SpawnerType = record.spawners.front();
    square->isSpawnerPoint = square->SpawnerType.SpawnersType != Spawners::None;
    squaresArray.push_back(square);
}

// Each pass needs the one before it to have seen every cell.
void FieldBoard::LinkSquares() {
    for (const Ref<Square>& square : squaresArray) {
        square->SetBorderDirection();
        square->SetTeleports();
        square->SetOutline();
        square->SetSeparators();
    }
    for (const Ref<Square>& square : squaresArray) {
        square->enterSquare = GetEnterPoint(square);
        if (square->isEnterPoint) ++enterPoints;
        square->SetDirection();
        square->SetMask();
    }
    SetOrderInSequence();
    LinkSlides();
}

void FieldBoard::Clear() {
    for (const Ref<Square>& square : std::exchange(squaresArray, {})) {
        square->Object().SetActive(false);
        square->Object().Destroy();
        if (square->item) ObjectPooler::Instance->PutBack(&square->item->Object());
    }
}

void FieldBoard::SetPivot() {
    pivot = SceneObject::Create("Pivot", &Object());
    pivot->SetPosition(GetCenter());
}

Vec2 FieldBoard::GetPosition() const {
    return pivot ? pivot->Position() : kZero;
}

void FieldBoard::SetPosition(Vec2 position) {
    const Vec2 shift = position - GetPosition();
    Object().SetPosition(Object().Position() + shift, 0);
    for (const Ref<Square>& square : squaresArray) {
        if (square->item) square->item->Object().SetPosition(square->item->Object().Position() + shift);
    }
}

void FieldBoard::SetPosY(int y) {
    SetPosition(Vec2(GetPosition().x, y));
}

Vec2 FieldBoard::GetCenter() const {
    return GetFieldRect().Center();
}

Rect FieldBoard::GetFieldRect() const {
    const Vec2 topLeft = squaresArray.front()->Object().Position();
    const Vec2 bottomRight = squaresArray.back()->Object().Position();
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

}  // namespace qb
