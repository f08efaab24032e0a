#include "service/gateway_session.h"

#include <fmt/core.h>

#include "protoclient.pb.h"
#include "service/backend.h"

namespace qb::service {
namespace {

bool ParseRequest(const Frame& frame, ProtoMessage& request, const ServiceOptions& options) {
    if (ParseMessage(frame.body, request)) return true;
    options.log(fmt::format("dropped {}: its body does not parse", LogName(frame.id)));
    return false;
}

}  // namespace

GatewaySession::GatewaySession(Backend& backend, Endpoint gameGateway, SendFrame send)
    : backend(backend), gameGateway(std::move(gameGateway)), send(std::move(send)) {}

void GatewaySession::Receive(std::string_view bytes) {
    const std::optional<Frame> frame = ReadFrame(bytes);
    if (!frame) return backend.options.log("dropped a frame without an id");
    Guarded([&] { Dispatch(*frame); });
}

void GatewaySession::CheckNewDay() {
    if (stage != Stage::Playing || flagsDay == backend.Today()) return;
    flagsDay = backend.Today();
    Guarded([&] {
        if (const auto player = backend.players.Load(account)) PushFlags(*player);
    });
}

void GatewaySession::Dispatch(const Frame& frame) {
    using Self = GatewaySession;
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
        default: return backend.options.log(fmt::format("dropped {}: not served", LogName(frame.id)));
    }
}

template <class Request>
void GatewaySession::Handle(const Frame& frame, void (GatewaySession::*handler)(const Request&)) {
    Request request;
    if (ParseRequest(frame, request, backend.options)) (this->*handler)(request);
}

// The player is loaded afresh each time, because another connection may have changed or deleted it.
template <class Request>
void GatewaySession::HandleForPlayer(const Frame& frame,
                                     void (GatewaySession::*handler)(const Request&, user_binary_data&)) {
    Request request;
    if (!ParseRequest(frame, request, backend.options)) return;
    if (stage != Stage::Playing) return PushError(error_gate_user_invalid);

    std::optional<user_binary_data> player = backend.players.Load(account);
    if (!player) return PushError(error_cannot_find_user);
    (this->*handler)(request, *player);
}

// Handlers store before they reply, so a failing database is never reported as success.
void GatewaySession::Guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::runtime_error& error) {
        backend.options.log(error.what());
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
