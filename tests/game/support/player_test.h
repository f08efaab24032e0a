#pragma once

#include "game/support/level_test.h"

namespace qb {

// Does what a player does, through the pointer alone. A step that cannot be taken throws, and so ends the
// test.
class PlayerTest : public LevelTest {
protected:
    static constexpr int kFirstLifes = 5;

    // Boards of random pieces: one that is won in a move or two, and one that cannot be won.
    static DrawnLevel EasyLevel();
    static DrawnLevel HopelessLevel(std::string limit = R"("limit": 2)");
    void Replace(int number, const DrawnLevel& level) { level.Files().AddTo(resources, number); }

    // Shows the map to a player who has been here before and has this much.
    void OpenGame(int lifes = kFirstLifes, int gems = 100);

    static bool Shown(std::string_view path) { return static_cast<bool>(Scene::Find(path)); }
    static std::string TextOf(std::string_view path);
    // Waits until the object is shown and its menu has opened.
    void Await(std::string_view path);
    void AwaitState(GameState state);
    void Press(std::string_view path);
    void PressNode(int number);
    void PressBackKey();

    // From the map to the level's first move.
    void EnterLevel(int number);
    // Makes good moves until the level is won or lost.
    void PlayOut();
};

}  // namespace qb
