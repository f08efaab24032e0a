#pragma once

namespace qb {

enum class GameState {
    Map,
    PrepareGame,  // a level is being loaded and built
    RegenLevel,   // the board is being reshuffled
    Tutorial,
    Pause,
    Playing,
    PreFailed,  // the limit ran out; the continue offer follows
    GameOver,
    ChangeSubLevel,
    PreWinAnimations,
    Win,
    WaitForPopup,    // the boards are built and the camera slides to the first
    WaitAfterClose,  // a menu has closed and play has not gone on yet
    BlockedGame,
    BombFailed,  // a time bomb went off; its continue offer follows
};

}  // namespace qb
