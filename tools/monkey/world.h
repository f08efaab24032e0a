#pragma once

#include <atomic>

#include "engine/engine.h"
#include "platform/headless/headless_services.h"
#include "platform/network/beast_web_sockets.h"
#include "platform/network/curl_http.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/sqlite_store.h"
#include "protocol/link/world_time_source.h"
#include "service/local_service.h"
#include "shell/shell_settings.h"

namespace qb::monkey {

// One launch of the whole game, from the title screen on. The store, the sockets and the local service are
// the real ones; the window is unseen and time is virtual.
class World {
public:
    World(Resources& resources, const std::filesystem::path& dataDir, std::uint64_t seed, DateTime start);

    void RunFrame(double seconds);
    // Time passes without frames, as it does for a paused game.
    void Sleep(double seconds);

    bool IsServiceUp() const { return service.has_value(); }
    void DropConnections();
    void StopService();
    // On its old port. It stays down while another program has that.
    void ResumeService();

    platform::HeadlessServices outside;

private:
    void StartService();

    platform::DataFolder data;
    platform::SqliteStore settings;
    platform::CurlHttp http;
    platform::BeastWebSockets webSockets;
    std::atomic<service::TimePoint> calendar;
    std::optional<service::LocalService> service;
    ShellSettings shell;
    WorldTimeSource worldTime;
    Engine engine;
};

}  // namespace qb::monkey
