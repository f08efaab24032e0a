#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "publicbase.pb.h"

namespace qb {

// The root of the client. It holds the signed-in player, runs the login until it succeeds, and keeps the
// connection alive. The first one outlives scene loads; later copies go away.
class Main : public Component {
public:
    static inline Ref<Main> Instance;

    // Starts the first login. Does nothing a second time.
    void OnStart();
    // Disconnects and stops trying. The account and the records stay.
    void Clear();
    void OnLogout();
    void EnterLogin();

    // Logs in now, unless a connection is open or one is being sought.
    void EnsureLogin();
    // The chain cannot go on: it starts afresh after a wait, unless such a wait is already pending.
    void RetryLoginLater();
    bool IsLoggingIn() const { return login != Login::Idle; }
    // The player's records have arrived; the game is told as soon as it can listen.
    void BeginPlaying();

    // Gives the connection up and tries the whole login again later.
    void OpenErrorConfirmUI();
    void GameConnectServerSuccess();
    // Makes the heartbeat's reply overdue, so that a playing client reconnects in its next update.
    void NoteConnectionLost();
    void ResetTick();

    // The server's clock in seconds, carried forward by the device's.
    std::uint32_t ServerTime() const;
    void SetServerTime(std::uint32_t seconds);

    // Moments of game time.
    double HeartBeatTick = 0;     // when the next heartbeat is due; 0 for at once
    double HeartBeatAckTick = 0;  // the deadline of the pending reply or reconnect step; 0 for none
    int ReconnectTime = 0;        // reconnect steps since the last reset
    bool IsPlaying = false;

    std::string Account = "JQ255";
    std::string Username = "JQ255";
    std::string Password;  // for the debug login
    std::uint64_t UID = 0;

    entity_feature Feature;
    client_scatter_data ScatterData;
    client_set_data SetData;

private:
    enum class Login { Idle, Waiting, UnderWay };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void ScheduleLogin(float seconds);
    void StopLogin();
    Routine GetLoginInfo(float duration);
    void AnnounceLogin();

    void KeepAlive();
    void SendHeartbeat();
    void TakeReconnectStep();

    bool IsInitialize = false;
    bool pauseStatus = false;
    std::uint32_t serverTimeDiff = 0;  // the device's seconds less the server's, modulo 2^32
    Login login = Login::Idle;
    RoutineHandle loginRoutine;
    bool loginAwaitsListener = false;
};

}  // namespace qb
