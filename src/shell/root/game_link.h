#pragma once

#include "protocol/link/shell_link.h"
#include "shell/connection/protocol_manager.h"
#include "shell/root/client_main.h"

namespace qb {

// The shell as the game sees it. `Main` adds it to its own object.
class GameLink final : public Component, public ShellLink {
public:
    bool Connected() const override { return Protocol().Connected(); }
    void OnLogout() override { Main::Instance->OnLogout(); }

    entity_feature& Feature() override { return Main::Instance->Feature; }
    client_set_data& SetData() override { return Main::Instance->SetData; }
    const client_scatter_data& ScatterData() const override { return Main::Instance->ScatterData; }
    int FreeAdsDays() const override { return ScatterData().free_ads_days(); }

    void SendProtoClientSettingRpt() override { Protocol().SendProtoClientSettingRpt(); }
    void SendProtoGuideIdRpt(LEVEL_STATE state, const std::string& consume,
                             const LevelReport& level) override {
        Protocol().SendProtoGuideIdRpt(state, consume, level);
    }
    void SendProtoSevenDailyAwardReq(bool video) override { Protocol().SendProtoSevenDailyAwardReq(video); }
    void SendProtoCdkeyExchangeReq(const std::string& cdkey) override {
        Protocol().SendProtoCdkeyExchangeReq(cdkey);
    }
    void SendProtoDeleteAccountReq() override { Protocol().SendProtoDeleteAccountReq(); }

private:
    static ProtocolManager& Protocol() { return ProtocolManager::Instance(); }
};

}  // namespace qb
