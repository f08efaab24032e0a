#pragma once

#include "protocol/link/screen_links.h"
#include "protocol/link/shell_link.h"
#include "shell/connection/protocol_manager.h"
#include "shell/root/client_main.h"

namespace qb {

// The shell as the game sees it. `Main` adds it to its own object.
class GameLink final : public Component, public ShellLink {
public:
    // Until the records have come, a report would put an empty record over the server's.
    bool IsPlaying() const override { return Protocol().Connected() && Main::Instance->IsPlaying; }
    void OnLogout() override { Main::Instance->OnLogout(); }

    entity_feature& Feature() override { return Main::Instance->Feature; }
    client_set_data& SetData() override { return Main::Instance->SetData; }
    const client_scatter_data& ScatterData() const override { return Main::Instance->ScatterData; }
    int FreeAdsDays() const override { return ScatterData().free_ads_days(); }

    void SendProtoClientSettingRpt() override {
        if (IsPlaying()) Protocol().SendProtoClientSettingRpt();
    }
    void SendProtoGuideIdRpt(LEVEL_STATE state, const std::string& consume,
                             const LevelReport& level) override {
        if (IsPlaying()) Protocol().SendProtoGuideIdRpt(state, consume, level);
    }
    void SendProtoSevenDailyAwardReq(bool video) override {
        if (IsPlaying()) Protocol().SendProtoSevenDailyAwardReq(video);
    }
    void SendProtoCdkeyExchangeReq(const std::string& cdkey) override {
        if (IsPlaying()) Protocol().SendProtoCdkeyExchangeReq(cdkey);
    }
    void SendProtoDeleteAccountReq() override {
        if (IsPlaying()) Protocol().SendProtoDeleteAccountReq();
    }

    // The game's network manager hears of the login once it is there and has had its first frame.
    void LoginWithFB() { loginAwaitsListener = true; }

private:
    static ProtocolManager& Protocol() { return ProtocolManager::Instance(); }

    void OnUpdate() override {
        if (!Main::Instance->IsPlaying) loginAwaitsListener = false;
        if (!loginAwaitsListener) return;
        const Ref<LoginListener> listener = Scene::FindFirst<LoginListener>();
        if (!listener) return;
        loginAwaitsListener = false;
        listener->LoginWithFB(std::to_string(Main::Instance->UID));
    }

    bool loginAwaitsListener = false;
};

}  // namespace qb
