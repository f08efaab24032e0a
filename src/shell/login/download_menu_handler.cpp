/*
 * Shows the version and download screen and loads the game scene. Progress reports fill the bar
 * and the text; one that reaches 1 records the downloaded version in the settings and later shows
 * the prompt to restart, whose button `AuthManager` wires to quit.
 */
#include "shell/login/download_menu_handler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/resources/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "protocol/link/shell_link.h"
#include "shell/login/auth_manager.h"

namespace qb {
namespace {

constexpr int kGameScene = 1;
constexpr float kRestartPromptDelay = 5;
constexpr double kBytesPerMegabyte = 1024 * 1024;

}  // namespace

void DownloadMenuHandler::Describe(Fields& fields) {
    fields("Parent", Parent);
    fields("codeVersion", codeVersion);
    fields("resVersion", resVersion);
    fields("downloadProgress", downloadProgress);
    fields("loadingText", loadingText);
    fields("confirmBg", confirmBg);
    fields("confirmButton", confirmButton);
    fields("confirmDownButton", confirmDownButton);
    fields("cancelDownButton", cancelDownButton);
}

void DownloadMenuHandler::SetVisible(bool visible) {
    downloadProgress->fillAmount = 0;
    loadingText->text = "版本检测中...";
    Parent->SetActive(visible);
    confirmBg->SetActive(false);
}

void DownloadMenuHandler::EnterGame() {
    LogInfo("进入游戏");
    Scene::Load(kGameScene);
}

void DownloadMenuHandler::OnDownloadPercent(float percent) {
    // A double, because a float cannot hold every byte count above 16 MB exactly.
    const auto size = static_cast<double>(ResourceSize);
    downloadProgress->fillAmount = std::clamp(percent, 0.0f, 1.0f);
    // With a size of 10485760 and 0.25 done, this shows 2.50MB of 10.00MB and 25.00%.
    loadingText->text = fmt::format("正在加载资源[{}/{}]({:.2f}%)", FormatNetValue(size * percent),
                                    FormatNetValue(size), percent * 100);
    if (percent < 1) return;

    // Written only at the end, so an interrupted download is not recorded as installed.
    // `AuthManager::Instance` has to exist by then.
    Settings().SetString(shell_keys::kCodeVersion, AuthManager::Instance->codeVersion);
    Settings().Save();
    CallAfter(kRestartPromptDelay, [this] { AskForRestart(); });
}

std::string DownloadMenuHandler::FormatNetValue(double bytes) {
    return fmt::format("{:.2f}MB", bytes / kBytesPerMegabyte);
}

void DownloadMenuHandler::AskForRestart() {
    confirmBg->SetActive(true);
    confirmButton->Object().SetActive(true);
    // Only the confirm button remains, so the prompt offers no way to decline.
    confirmDownButton->Object().SetActive(false);
    cancelDownButton->Object().SetActive(false);
}

}  // namespace qb
