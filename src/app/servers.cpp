/*
 * Settles where the login service, the manifest and the world time are for this run. The
 * constructor starts a local service if no login address was given, then derives the URLs that are
 * still empty from the login host, and ProvideTo hands the results to the engine.
 */
#include "app/servers.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "service/local_service.h"
#include "shell/connection/gateway_address.h"

namespace qb {

Servers::Servers(ServerOptions options, const std::filesystem::path& database,
                 const std::filesystem::path& redeemCodes, LogSink* log)
    : shell(std::move(options.shell)), worldTime{std::move(options.timeUrl)} {
    // Comes before the URLs are built, because it sets the host and port that they use.
    if (shell.loginAddress.empty()) StartLocalService(database, redeemCodes, log);

    const std::string site = LoginSiteUrl(shell.loginAddress, shell.loginPort);
    if (shell.manifestUrl.empty()) shell.manifestUrl = site + kManifestPath;
    if (worldTime.url.empty()) worldTime.url = site + kWorldTimePath;
}

// Defined here because destroying the unique_ptr needs the whole LocalService type, which the
// header only declares.
Servers::~Servers() = default;

void Servers::StartLocalService(const std::filesystem::path& database,
                                const std::filesystem::path& redeemCodes, LogSink* log) {
    const service::ServiceOptions options{
        .checkCode = shell.checkCode,
        .database = database,
        .redeemCodes = redeemCodes,
        // Called on the service's thread, where the game's own log calls may not be made.
        .log = [log](std::string_view line) {
            const std::string text = fmt::format("The game service: {}", line);
            if (log) return log->Write(LogLevel::Error, text);
            fmt::print(stderr, "{}\n", text);
        }};
    // Set outside the try, so the address is filled in even when the service fails to start.
    shell.loginAddress = options.listenAddress;
    try {
        localService = std::make_unique<service::LocalService>(options);
        // The port comes from the running service; the one in the options plays no part here.
        shell.loginPort = localService->Address().port;
    } catch (const std::exception& error) {
        LogError("The local game service cannot start, so the game is offline: {}", error.what());
        // Nothing listens there. The usual port could lead to some other service, and so to another account.
        shell.loginPort = 0;
    }
}

void Servers::ProvideTo(Engine& engine) {
    engine.Provide(shell);
    engine.Provide(worldTime);
}

}  // namespace qb
