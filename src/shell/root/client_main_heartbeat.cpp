#include <algorithm>

#include "shell/connection/protocol_manager.h"
#include "shell/root/client_main.h"

namespace qb {
namespace {

// In seconds of game time.
constexpr float kHeartbeatInterval = 30;
constexpr float kReplyDeadline = 15;
constexpr float kReconnectStep = 5;

constexpr int kLastReconnectStep = 4;

}  // namespace

void Main::KeepAlive() {
    const double now = Time::Now();
    const bool ackPassed = HeartBeatAckTick > 0 && HeartBeatAckTick < now;
    const bool beatDue = HeartBeatTick < now;
    const bool connected = ProtocolManager::Instance().Connected();
    if (IsPlaying) {
        if (ackPassed) {
            ProtocolManager::Instance().Reconnect();
            HeartBeatAckTick = static_cast<float>(now + kReconnectStep);
            // Steps start a frame late, so the third ends a moment after the next heartbeat falls due; that
            // heartbeat would put the fourth step off by 15 s. It waits for the step instead.
            if (HeartBeatTick > now) HeartBeatTick = std::max(HeartBeatTick, HeartBeatAckTick);
            if (++ReconnectTime >= kLastReconnectStep) OpenErrorConfirmUI();
        } else if (beatDue && connected) {
            // A heartbeat that cannot leave sets no deadline: steps would cut a connection, such as the
            // login after a give-up, before it could have answered.
            SendHeartbeat(now);
        }
    } else if (connected) {
        if (ackPassed) {
            OpenErrorConfirmUI();
        } else if (beatDue) {
            SendHeartbeat(now);
        }
    }
}

void Main::SendHeartbeat(double now) {
    ProtocolManager::Instance().SendProtoHeartbeatReq();
    HeartBeatTick = static_cast<float>(now + kHeartbeatInterval);
    HeartBeatAckTick = static_cast<float>(now + kReplyDeadline);
}

void Main::ResetTick() {
    ReconnectTime = 0;
    HeartBeatTick = 0;
    HeartBeatAckTick = 0;
}

}  // namespace qb
