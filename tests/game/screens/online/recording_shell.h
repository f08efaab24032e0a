/*
 * Takes the reports that the game sends through ShellLink and keeps them in public members for a
 * test to read. The record, the flags and the connection are public as well, so a test can set
 * what the game will find. Being a component, it is put into the scene by Create.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "protocol/link/shell_link.h"
#include "protoenum.pb.h"
#include "publicbase.pb.h"

namespace qb {

// A shell that notes the reports which it would send.
class RecordingShell final : public Component, public ShellLink {
public:
    RecordingShell() { feature.set_uid(1); }

    static Ref<RecordingShell> Create() {
        const Ref<SceneObject> object = SceneObject::Create("Shell");
        // A scene load would otherwise destroy the shell, and with it the reports noted so far.
        object->KeepAcrossLoads();
        return object->AddComponent<RecordingShell>();
    }

    bool IsPlaying() const override { return connected; }
    void OnLogout() override { ++logouts; }
    entity_feature& Feature() override { return feature; }
    // The game gets the record itself and writes into it.
    client_set_data& SetData() override { return record; }
    const client_scatter_data& ScatterData() const override { return flags; }
    int FreeAdsDays() const override { return flags.free_ads_days(); }

    // Stores a copy, so later changes to the record leave the reports already noted as they were.
    void SendProtoClientSettingRpt() override { sentRecords.push_back(record); }
    void SendProtoGuideIdRpt(LEVEL_STATE state, const std::string&, const LevelReport& level) override {
        sentStates.push_back(state);
        lastLevel = level;
    }
    void SendProtoSevenDailyAwardReq(bool) override {}
    void SendProtoCdkeyExchangeReq(const std::string&) override {}
    void SendProtoDeleteAccountReq() override { ++deleteRequests; }

    bool connected = true;
    entity_feature feature;
    client_set_data record;
    client_scatter_data flags;

    std::vector<client_set_data> sentRecords;
    std::vector<LEVEL_STATE> sentStates;
    LevelReport lastLevel;
    int deleteRequests = 0;
    int logouts = 0;
};

}  // namespace qb
