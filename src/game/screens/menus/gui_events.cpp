/*
 * Answers the buttons on the map and level screens. Describe registers the operations by name, and
 * a press plays the click before anything else happens. Settings and Pause then show a menu
 * through the shared MenuReference, while Play loads the map's scene after a delay.
 */
#include "game/screens/menus/gui_events.h"

#include <algorithm>

#include "engine/resources/fields.h"
#include "engine/scene/scene.h"
#include "game/flow/level_manager.h"
#include "game/screens/map/map_switcher.h"
#include "game/screens/menus/menu_reference.h"
#include "game/screens/sound/sound_base.h"

namespace qb {
namespace {

constexpr float kEnterDelay = 1;
// The game has no social login for these to use: its switch for them is always off.
constexpr std::string_view kSocialButtons[] = {"FaceBook", "Share", "FaceBookLogout"};

}  // namespace

void GUIEvents::Describe(Fields& fields) {
    fields.Operation("Settings", this, &GUIEvents::Settings);
    fields.Operation("Play", this, &GUIEvents::Play);
    fields.Operation("Login", this, &GUIEvents::Login);
    fields.Operation("Pause", this, &GUIEvents::Pause);
}

void GUIEvents::OnUpdate() {
    // Compares the whole name of the component's own object.
    if (std::ranges::count(kSocialButtons, Name()) > 0) Object().SetActive(false);
}

void GUIEvents::Settings() {
    SoundBase::Play(&SoundBase::click);
    MenuReference::Show(MenuReference::THIS->Settings);
}

void GUIEvents::Play() {
    SoundBase::Play(&SoundBase::click);
    // The scene's name is looked up when the delay has run out, not at the press.
    CallAfter(kEnterDelay, [] { Scene::Load(MapSwitcher::Load().GetSceneName()); });
}

void GUIEvents::Login() {
    SoundBase::Play(&SoundBase::click);
}

void GUIEvents::Pause() {
    SoundBase::Play(&SoundBase::click);
    // The click sounds in any state, but the menu opens only from Playing.
    if (LevelManager::GetGameStatus() != GameState::Playing) return;
    MenuReference::THIS->Object().Get("MenuPause").SetActive(true);
}

}  // namespace qb
