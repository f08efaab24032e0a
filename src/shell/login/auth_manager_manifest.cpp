/*
 * Fetches the version manifest and applies it to the manager, key by key, and offers a general
 * form post built on the same wait. `RequestVersion` starts the fetch as a routine, which raises
 * `IsQuestVersion` while the request is in flight and runs the caller's action only after a
 * complete manifest without a maintenance notice. A bad value throws from a helper and is caught
 * in `ApplyManifest`.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/ui/graphics/label.h"
#include "shell/common/log_text.h"
#include "shell/connection/gateway_address.h"
#include "shell/login/auth_manager.h"
#include "shell/login/download_menu_handler.h"
#include "shell/login/version_manifest.h"
#include "shell/shell_settings.h"

namespace qb {
namespace {

int NumberOf(const ManifestEntry& entry) {
    if (const std::optional<int> number = ParseDecimal(entry.value)) return *number;
    throw std::runtime_error(fmt::format("{} is not a whole number", entry.key));
}

// The result refers into `entry`, so it must be copied before the entry goes away.
const std::string& HostOf(const ManifestEntry& entry) {
    if (IsHost(entry.value)) return entry.value;
    throw std::runtime_error(fmt::format("{} is not a host", entry.key));
}

}  // namespace

void AuthManager::RequestVersion(std::function<void()> action) {
    // Without a configured URL nothing is fetched, and `action` does not run.
    if (!ShellSettings::Current().manifestUrl.empty()) StartRoutine(FetchManifest(std::move(action)));
}

Routine AuthManager::FetchManifest(std::function<void()> action) {
    const std::string url = ShellSettings::Current().manifestUrl;
    ShowWaitMessage();
    // Only a `GameNotice` in the new manifest sets it again, so a maintenance that is over does
    // not linger.
    maintenance = false;
    LogInfo("version={}", url);
    IsQuestVersion = true;
    const HttpRequest request = Engine::Current().services.http.Get(url);
    co_await WaitUntil([&] { return request.IsDone(); });
    // Reset before the outcome is examined, so a failed request also gives the buttons back.
    IsQuestVersion = false;

    if (!LogHttpOutcome(url, request.Response())) co_return;
    // `ApplyManifest` has to come first in the condition, as it may set `maintenance`.
    if (ApplyManifest(request.Response().text) && !maintenance && action) action();
}

// There is no rollback. With a `LoginPoint` of 7001 followed by a `PurchasePort` of "x", the first
// is kept, the second throws, and the result is false.
bool AuthManager::ApplyManifest(std::string_view text) {
    try {
        for (const ManifestEntry& entry : ParseManifest(text)) {
            ApplyManifestEntry(entry);
            LogInfo("--->>key:{} value:{}", entry.key, entry.value);
        }
        return true;
    } catch (const std::runtime_error& error) {
        LogError("The version manifest is refused: {}", error.what());
        return false;
    }
}

void AuthManager::ApplyManifestEntry(const ManifestEntry& entry) {
    const auto& [key, value] = entry;
    if (key == "CodeVersion") {
        DownloadMenu->codeVersion->text = key + ":" + value;
        codeVersion = value;
    } else if (key == "ResVersion") {
        DownloadMenu->resVersion->text = key + ":" + value;
        resVersion = value;
    } else if (key == "LoginAddress") {
        LoginAddress = HostOf(entry);
    } else if (key == "LoginPoint") {
        LoginPoint = NumberOf(entry);
    } else if (key == "PurchasePort") {
        PurchasePort = NumberOf(entry);
    } else if (key == "GameNotice") {
        LoginMenu.SetLoadingMessage(true, value);
        // A key that matches no branch is ignored, so a manifest may carry others.
        maintenance = true;
    }
}

Routine AuthManager::PostRequest(std::string uri, HttpForm postData,
                                 std::function<void(const HttpResponse&)> callback) {
    const HttpRequest request = Engine::Current().services.http.Send({.url = uri, .form = postData});
    co_await WaitUntil([&] { return request.IsDone(); });
    // Called without a test, so `callback` must not be empty.
    callback(request.Response());
}

}  // namespace qb
