#include <algorithm>

#include "shell/connection/protocol_manager.h"
#include "shell/root/client_main.h"

namespace qb {
namespace {

// In seconds of game time.
constexpr double kHeartbeatInterval = 30;
constexpr double kReplyDeadline = 15;
constexpr double kReconnectStep = 5;
constexpr double kLongAgo = 1;

constexpr int kLastReconnectStep = 4;

}  // namespace

void Main::KeepAlive() {
    // A client that gave up is still playing, but reconnect steps would cut into its new login.
    const bool mayReconnect = IsPlaying && !IsLoggingIn();
    if (!mayReconnect && !ProtocolManager::Instance().Connected()) return;

    const bool replyIsOverdue = HeartBeatAckTick > 0 && HeartBeatAckTick < Time::Now();
    if (replyIsOverdue && mayReconnect) {
        TakeReconnectStep();
    } else if (replyIsOverdue) {
        OpenErrorConfirmUI();
    } else if (HeartBeatTick < Time::Now()) {
        SendHeartbeat();
    }
}

void Main::SendHeartbeat() {
    ProtocolManager::Instance().SendProtoHeartbeatReq();
    HeartBeatTick = Time::Now() + kHeartbeatInterval;
    HeartBeatAckTick = Time::Now() + kReplyDeadline;
}

void Main::TakeReconnectStep() {
    ProtocolManager::Instance().Reconnect();
    HeartBeatAckTick = Time::Now() + kReconnectStep;
    // Each step starts a frame late, so the next heartbeat could slip in before the last one and put it off.
    if (HeartBeatTick > Time::Now()) HeartBeatTick = std::max(HeartBeatTick, HeartBeatAckTick);
    if (++ReconnectTime >= kLastReconnectStep) OpenErrorConfirmUI();
}

void Main::NoteConnectionLost() {
    HeartBeatTick = kLongAgo;
    HeartBeatAckTick = kLongAgo;
}

void Main::ResetTick() {
    ReconnectTime = 0;
    HeartBeatTick = 0;
    HeartBeatAckTick = 0;
}

}  // namespace qb
