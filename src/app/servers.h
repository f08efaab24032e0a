#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "protocol/link/world_time_source.h"
#include "shell/shell_settings.h"

namespace qb {

class Engine;
class LogSink;

namespace service {
class LocalService;
}

struct ServerOptions {
    // Without a login address the game runs its own service. An empty URL means that page of the login host.
    ShellSettings shell{.loginAddress = ""};
    std::string timeUrl;
};

// The servers of this run: those that the options name, or else a local service inside this process.
class Servers {
public:
    // A local service that cannot start is logged, and the game goes on offline. What the service reports
    // goes to `log`, which must take lines from another thread, or else to standard error.
    Servers(ServerOptions options, const std::filesystem::path& database,
            const std::filesystem::path& redeemCodes, LogSink* log = nullptr);
    ~Servers();

    // Tells the shell and the game where the servers are. This object must outlive the engine.
    void ProvideTo(Engine& engine);

private:
    void StartLocalService(const std::filesystem::path& database, const std::filesystem::path& redeemCodes,
                           LogSink* log);

    ShellSettings shell;
    WorldTimeSource worldTime;
    std::unique_ptr<service::LocalService> localService;
};

}  // namespace qb
