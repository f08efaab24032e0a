/*
 * Turns the bytes of one client message into a call of the handler for its id, and decides
 * beforehand whether the session's stage lets it be heard at all. Receive reads the frame, IsHeard
 * judges its id and size, and Dispatch parses the body and, for requests that need a player, loads
 * the record of `account`. Dispatch runs inside Guarded, which turns a runtime error into a log
 * line and an error push. The handlers move `stage` on, and that changes which requests are heard
 * next and how large they may be.
 */
#include "service/gateway_session.h"

#include <fmt/core.h>

#include "protoclient.pb.h"
#include "service/backend.h"

namespace qb::service {
namespace {

// Far above what the client sends in any request but the progress report.
constexpr std::size_t kMaxRequestBytes = 8 << 10;
constexpr std::size_t kIdBytes = 2;

bool ParseRequest(const Frame& frame, ProtoMessage& request, LogBudget& log) {
    if (ParseMessage(frame.body, request)) return true;
    log.Write(fmt::format("dropped {}: its body does not parse", LogName(frame.id)));
    return false;
}

bool IsInLoginChain(MessageId id) {
    switch (id) {
        case MSGID::proto_heartbeat_req:
        case MSGID::proto_register_req:
        case MSGID::proto_login_req:
        case MSGID::proto_query_userinfo_req:
        case MSGID::proto_login_main_req: return true;
        default: return false;
    }
}

}  // namespace

GatewaySession::GatewaySession(Backend& backend, Endpoint gameGateway, std::string peer, SendFrame send)
    : backend(backend), gameGateway(std::move(gameGateway)), peer(std::move(peer)), send(std::move(send)) {}

bool GatewaySession::Receive(std::string_view bytes) {
    const std::optional<Frame> frame = ReadFrame(bytes);
    if (!frame) {
        backend.peerLog.Write("dropped a frame without an id");
        return false;
    }
    if (!IsHeard(*frame)) return false;
    // Worked out before Dispatch, which may change the stage: the login that makes the client a
    // player still counts as a step. A refused or unparsable request of the chain counts too.
    const bool isStep = !IsPlaying() && frame->id != MSGID::proto_heartbeat_req;
    Guarded([&] { Dispatch(*frame); });
    return isStep;
}

// The id is added because IsHeard measures the body alone. Before the client plays this gives 2 +
// 8192 = 8194 bytes. The result can change with each message, so callers have to ask again after
// Receive.
std::size_t GatewaySession::MaxFrameBytes() const {
    return kIdBytes +
           (IsPlaying() ? std::max(kMaxRequestBytes, backend.options.maxProgressBytes) : kMaxRequestBytes);
}

// Parsing costs time in proportion to the fields, so a peer that has not logged in gets nothing parsed but
// the few small requests of logging in.
bool GatewaySession::IsHeard(const Frame& frame) {
    const bool isProgress = frame.id == MSGID::proto_client_setting_rpt;
    if (!IsPlaying() && !IsInLoginChain(frame.id)) {
        backend.peerLog.Write(fmt::format("dropped {}: the client has not logged in", LogName(frame.id)));
        // The analytics report is dropped without an error push, as it gets no answer while
        // playing either.
        if (frame.id != MSGID::proto_guide_id_rpt) PushError(error_gate_user_invalid);
        return false;
    }
    // A body of exactly the limit is still heard.
    if (frame.body.size() <= (isProgress ? backend.options.maxProgressBytes : kMaxRequestBytes)) return true;

    backend.peerLog.Write(
        fmt::format("dropped {}: its {} bytes are too many", LogName(frame.id), frame.body.size()));
    // Only a progress report is answered when it is too large; other requests are just logged.
    if (isProgress) PushError(error_data_abnormal);
    return false;
}

void GatewaySession::CheckNewDay() {
    if (stage != Stage::Playing || flagsDay == backend.Today()) return;
    // Set before the load, so that a failing database brings one error push for the day and not
    // one for each call.
    flagsDay = backend.Today();
    Guarded([&] {
        if (const auto player = backend.players.Load(account)) PushFlags(*player);
    });
}

void GatewaySession::Dispatch(const Frame& frame) {
    using Self = GatewaySession;
    // The requests that need a player come this far only while playing, since IsHeard holds them
    // back before. Those of the login chain may come at any stage, so their handlers check it
    // themselves.
    switch (frame.id) {
        case MSGID::proto_heartbeat_req: return Handle(frame, &Self::OnHeartbeat);
        case MSGID::proto_register_req: return Handle(frame, &Self::OnRegister);
        case MSGID::proto_login_req: return Handle(frame, &Self::OnLogin);
        case MSGID::proto_query_userinfo_req: return Handle(frame, &Self::OnQueryUserInfo);
        case MSGID::proto_login_main_req: return Handle(frame, &Self::OnLoginMain);
        case MSGID::proto_user_data_req: return HandleForPlayer(frame, &Self::OnUserData);
        case MSGID::proto_client_setting_rpt: return HandleForPlayer(frame, &Self::OnProgress);
        case MSGID::proto_seven_daily_award_req: return HandleForPlayer(frame, &Self::OnDailyAward);
        case MSGID::proto_cdkey_exchange_req: return HandleForPlayer(frame, &Self::OnRedeem);
        case MSGID::proto_delete_account_req: return HandleForPlayer(frame, &Self::OnDeleteAccount);
        case MSGID::proto_guide_id_rpt: return;  // analytics, which this service does not keep
        default: return backend.peerLog.Write(fmt::format("dropped {}: not served", LogName(frame.id)));
    }
}

// The request's type is deduced from the handler's parameter. A body that does not parse is logged
// and gets no reply.
template <class Request>
void GatewaySession::Handle(const Frame& frame, void (GatewaySession::*handler)(const Request&)) {
    Request request;
    if (ParseRequest(frame, request, backend.peerLog)) (this->*handler)(request);
}

// The player is loaded afresh each time, because another connection may have changed or deleted it.
template <class Request>
void GatewaySession::HandleForPlayer(const Frame& frame,
                                     void (GatewaySession::*handler)(const Request&, user_binary_data&)) {
    Request request;
    if (!ParseRequest(frame, request, backend.peerLog)) return;

    std::optional<user_binary_data> player = backend.players.Load(account);
    if (!player) return PushError(error_cannot_find_user);
    (this->*handler)(request, *player);
}

// Handlers store before they reply, so a failing database is never reported as success.
void GatewaySession::Guarded(const std::function<void()>& work) {
    // Only std::runtime_error and its descendants are caught here; any other exception goes on to
    // the caller of Receive or CheckNewDay.
    try {
        work();
    } catch (const std::runtime_error& error) {
        backend.peerLog.Write(error.what());
        PushError(error_service_invalid);
    }
}

void GatewaySession::OnHeartbeat(const message_proto_heartbeat_req& request) {
    message_proto_heartbeat_ack reply;
    reply.set_ack(request.ack());
    reply.set_tick(ClockSeconds());
    Send(MSGID::proto_heartbeat_ack, reply);
}

std::uint32_t GatewaySession::ClockSeconds() const {
    return static_cast<std::uint32_t>(std::chrono::system_clock::to_time_t(backend.options.calendar()));
}

void GatewaySession::PushError(ERROR error) {
    message_proto_error_code_notify push;
    push.set_error_code(error);
    Send(MSGID::proto_error_code_notify, push);
}

}  // namespace qb::service
