#pragma once

namespace qb {

class Engine;

namespace platform {
class SdlWindow;
}

// Runs frames in real time, sleeping between them, until the game or the player quits.
void RunMainLoop(Engine& engine, platform::SdlWindow& window);

}  // namespace qb
