/*
 * Sets up one launch of the game on headless parts, with a service of its own, and runs it on a
 * virtual clock. The service starts first, since the game needs its address and port before the
 * first scene loads. It can be stopped and started again under the running game, on the same
 * database.
 */
#include "world.h"

#include <thread>

#include "engine/resources/resources.h"
#include "shell/connection/protocol_manager.h"
#include "shell/root/client_main.h"

namespace qb::monkey {
namespace {

// Frames come so fast that every reply would be late, if they did not slow down for the service.
constexpr std::chrono::microseconds kWaitForService{200};

bool AwaitsService() {
    const Ref<Main> main = Main::Instance;
    return main && (main->HeartBeatAckTick > 0 || !main->IsPlaying);
}

}  // namespace

World::World(Resources& resources, const std::filesystem::path& dataDir, std::uint64_t seed, DateTime start)
    : data(dataDir),
      settings(dataDir / "settings.db"),
      calendar(start),
      shell{.loginPort = 0},
      engine({settings, http, webSockets, outside.clock, outside.device, outside.audio, outside.display,
              outside.input},
             resources, seed) {
    outside.clock.utcNow = start;
    // The port is still 0 here, which lets the system choose a free one. The choice is stored
    // below, so that a restart comes back where the game expects it.
    StartService();
    shell.loginAddress = service->Address().host;
    shell.loginPort = service->Address().port;
    shell.manifestUrl = service->Url(kManifestPath);
    worldTime.url = service->Url(kWorldTimePath);
    engine.Provide(shell);
    engine.Provide(worldTime);
    engine.LoadScene(0);
}

void World::RunFrame(double seconds) {
    Sleep(seconds);
    engine.RunFrame(seconds);
    // The headless parts collect these, and over a long run the lists would keep growing.
    outside.audio.oneShots.clear();
    outside.device.openedUrls.clear();
    outside.device.permissionRequests.clear();
    if (service && AwaitsService()) std::this_thread::sleep_for(kWaitForService);
}

void World::Sleep(double seconds) {
    outside.clock.Advance(std::chrono::duration<double>(seconds));
    // The service reads the date from this copy instead of the clock itself, and so follows the
    // game's time.
    calendar = outside.clock.utcNow;
}

void World::StartService() {
    service.emplace(
        service::ServiceOptions{.port = shell.loginPort,
                                .database = data.Path() / "service.db",
                                .redeemCodes = *engine.resources.Locate("Service/RedeemCodes.json"),
                                .calendar = [this] { return calendar.load(); }});
}

void World::DropConnections() {
    if (service) service->DropConnections();
}

void World::StopService() {
    service.reset();
}

void World::ResumeService() try { StartService(); } catch (const std::exception&) {
}

}  // namespace qb::monkey
