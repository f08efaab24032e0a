#pragma once

#include "protocol/link/shell_link.h"
#include "shell/connection/protocol_manager.h"
#include "shell/connection/web_socket_manager.h"
#include "shell/root/client_main.h"

namespace qb {

// The shell as the game sees it. `Main` adds it to its own object.
class GameLink final : public Component, public ShellLink {
public:
    // An open socket is not enough: during a login, a report would put a stale or empty record over the
    // server's.
    bool Connected() const override { return WebSocketManager::Instance().CarriesPlayer(); }
    void OnLogout() override { Main::Instance->OnLogout(); }

    entity_feature& Feature() override { return Main::Instance->Feature; }
    client_set_data& SetData() override { return Main::Instance->SetData; }
    const client_scatter_data& ScatterData() const override { return Main::Instance->ScatterData; }
    int FreeAdsDays() const override { return ScatterData().free_ads_days(); }

    void SendProtoClientSettingRpt() override {
        if (Connected()) Protocol().SendProtoClientSettingRpt();
    }
    void SendProtoGuideIdRpt(LEVEL_STATE state, const std::string& consume,
                             const LevelReport& level) override {
        if (Connected()) Protocol().SendProtoGuideIdRpt(state, consume, level);
    }
    void SendProtoSevenDailyAwardReq(bool video) override {
        if (Connected()) Protocol().SendProtoSevenDailyAwardReq(video);
    }
    void SendProtoCdkeyExchangeReq(const std::string& cdkey) override {
        if (Connected()) Protocol().SendProtoCdkeyExchangeReq(cdkey);
    }
    void SendProtoDeleteAccountReq() override {
        if (Connected()) Protocol().SendProtoDeleteAccountReq();
    }

private:
    static ProtocolManager& Protocol() { return ProtocolManager::Instance(); }
};

}  // namespace qb
