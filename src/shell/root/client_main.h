#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "publicbase.pb.h"

namespace qb {

// The root of the client. It starts the login, holds the signed-in player and keeps the connection alive.
// The first one outlives scene loads; later copies go away.
class Main : public Component {
public:
    static inline Ref<Main> Instance;

    // Starts the first login. Does nothing a second time.
    void OnStart();
    // Disconnects and forbids reconnecting. The account and the records stay.
    void Clear();
    void OnLogout();
    void EnterLogin();
    // Starts the login now, unless it is under way or the player is in.
    void EnsureLogin();

    // The give-up: everything is closed, and the login starts again after a wait.
    void OpenErrorConfirmUI();
    void OpenConnectUI();
    void GameConnectServerSuccess();
    // There is no loading indicator; the hook stays for the callers that the flows name.
    void ShowLoading(bool /*show*/) {}
    void ResetTick();

    // The server's clock in seconds, carried forward by the device's.
    std::uint32_t ServerTime() const;
    void ServerTime(std::uint32_t seconds);

    // Moments of game time.
    float HeartBeatTick = 0;     // when the next heartbeat is due; 0 for at once
    float HeartBeatAckTick = 0;  // the deadline of the pending reply or reconnect step; 0 for none
    int ReconnectTime = 0;       // reconnect steps since the last reset
    bool IsPlaying = false;

    std::string Account = "JQ255";
    std::string Username = "JQ255";
    std::string Password;  // for the debug login
    std::uint64_t UID = 0;

    entity_feature Feature;
    client_scatter_data ScatterData;
    client_set_data SetData;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    Routine GetLoginInfo(float duration);
    void StartLoginInfo(float duration);
    void KeepAlive();
    void SendHeartbeat(double now);

    bool IsInitialize = false;
    bool pauseStatus = false;
    bool firstServerTime = true;
    std::uint32_t serverTime = 0;
    std::int32_t serverTimeDiff = 0;
    // The one login that waits to start.
    RoutineHandle loginInfo;
};

}  // namespace qb
