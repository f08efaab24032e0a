/*
 * Runs the game either against a service of its own or on the world's scripted network. Both ways
 * go through Launch, which ends the old engine, enters as a guest and returns once the map is
 * there; online, the login and the world time are waited for as well.
 */
#include "game/online/online_test.h"

#include <thread>

#include "game/screens/ads/ads_settings.h"
#include "game/screens/map/levels_map.h"
#include "game/screens/online/network_manager.h"
#include "game/screens/online/server_time.h"

namespace qb {

using namespace std::chrono_literals;

// servers reads the address from service, so service must be declared before it in the class.
OnlineTest::OnlineTest()
    : service({.database = folder.Path() / "service.db",
               .redeemCodes = *resources.Locate("Service/RedeemCodes.json"),
               .calendar = [this] { return calendar.load(); }}),
      servers({.shell = {.loginAddress = service.Address().host, .loginPort = service.Address().port}}, "",
              "") {}

void OnlineTest::LaunchOnline() {
    const Services rest = world.View();
    Launch({rest.settings, http, webSockets, rest.clock, rest.device, rest.audio, rest.display, rest.input});
    const auto arrived = [] { return NetworkManager::THIS->IsLoggedIn() && ServerTime::THIS->dateReceived; };
    if (!AwaitReply(arrived)) throw std::runtime_error("the login or the world time does not arrive");
}

// The scripted network answers nothing.
void OnlineTest::LaunchOffline() {
    Launch(world.View());
}

void OnlineTest::Launch(Services services) {
    if (engine) engine->AnnounceQuit();
    engine.reset();
    // Comes after the old engine is gone, so whatever it did not save is lost, as at a real exit.
    world.settings.DropUnsaved();
    engine.emplace(services, resources, 1);
    servers.ProvideTo(*engine);
    engine->LoadScene(0);
    Press("AuthManager/LoginMenu/Buttons/Guest");
    if (!RunUntil([] { return LevelsMap::_instance && NetworkManager::THIS; }))
        throw std::runtime_error("no map");
    Settings().SetInt(kConsentKey, kConsentRefused);
}

// Waits in real time, up to 30 seconds, because the replies do not depend on game time; frames of
// length 0 take them in without moving the game's clock on.
bool OnlineTest::AwaitReply(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        engine->RunFrame(0);
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

}  // namespace qb
