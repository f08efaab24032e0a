/*
 * Builds the platform services, the servers, the resources and the engine as locals of one
 * function, then plays from scene 0 until the main loop returns. Later objects are built from
 * earlier ones, so the order of declaration matters, and destruction runs backwards from the
 * engine to the data folder and asset roots.
 */
#include "app/application.h"

#include "app/asset_roots.h"
#include "app/components/components.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "game/screens/online/network_manager.h"
#include "platform/audio/sdl_audio.h"
#include "platform/desktop/desktop_apple_sign_in.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_log.h"
#include "platform/desktop/system_clock.h"
#include "platform/network/beast_web_sockets.h"
#include "platform/network/curl_http.h"
#include "platform/sdl/sdl_window.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/sqlite_store.h"
#include "protocol/link/shell_link.h"

namespace qb {

bool IsWorthACopy(std::string_view key) {
    // The two account keys must match exactly, while progress goes by prefix: "Level.12" counts,
    // "Level12" does not.
    return key == shell_keys::kGuestLoginAccount || key == NetworkManager::kUserIdKey ||
           key.starts_with("Level.") || key.starts_with("Score");
}

void RunApplication(const Options& options) {
    const AssetRoots roots = AssetRoots::Find();
    const platform::DataFolder data(options.dataDir);
    platform::DesktopLog log(data.Path() / "quillberry.log",
                             options.verbose ? LogLevel::Info : LogLevel::Error);
    platform::SdlWindow window(options.window, roots.baked);
    platform::SqliteStore settings(data.Path() / "settings.db", IsWorthACopy);
    platform::CurlHttp http(options.caFile);
    platform::BeastWebSockets webSockets(options.caFile);
    platform::SystemClock clock;
    // Asks what the player gave. Servers fills in a local address only in its own copy of these
    // options.
    platform::DesktopDevice device(/*serversAreLocal=*/options.servers.shell.loginAddress.empty());
    platform::SdlAudio audio(roots.baked);
    platform::DesktopAppleSignIn appleSignIn;
    Servers servers(options.servers, data.Path() / "service.db", roots.written / "Service/RedeemCodes.json",
                    &log);

    Resources resources(roots.SearchOrder(options.assets));
    // Asset files name their components, so the registry is filled before the first scene loads.
    AddAllComponents(resources.components);

    Engine engine({settings, http, webSockets, clock, device, audio, window, window}, resources,
                  options.seed);
    // Provided ahead of the first scene, so that what wakes in it can find them.
    engine.Provide<AppleSignIn>(appleSignIn);
    servers.ProvideTo(engine);
    engine.LoadScene(0);
    // A scene without a name means that loading failed. The throw skips the loop and the save
    // below.
    if (Scene::Name().empty()) throw std::runtime_error("The first scene cannot be loaded");
    RunMainLoop(engine, window);
    settings.Save();
}

}  // namespace qb
