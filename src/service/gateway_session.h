#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "protocol/frame.h"
#include "protoenum.pb.h"
#include "service/service_options.h"

class message_null_param;
class message_proto_cdkey_exchange_req;
class message_proto_client_setting_rpt;
class message_proto_delete_account_req;
class message_proto_heartbeat_req;
class message_proto_login_main_req;
class message_proto_login_req;
class message_proto_query_userinfo_req;
class message_proto_register_req;
class message_proto_seven_daily_award_req;
class user_binary_data;

namespace qb::service {

struct Backend;

// One client's conversation, without its socket. Both gateways share a port: a register request that
// names the game service is for the game gateway, any other for the login gateway.
// A guest's account name is its only credential, so no name is ever logged or taken from a client.
class GatewaySession {
public:
    using SendFrame = std::function<void(std::string)>;

    // `peer` is the client's address, which new guest accounts are counted by.
    GatewaySession(Backend& backend, Endpoint gameGateway, std::string peer, SendFrame send);

    // Bytes that make no sense are dropped, and the session goes on. Before the client plays, only the login
    // chain's requests are heard; each kind of request has a size that is judged before its body is parsed.
    // True for a step of the login chain: a request of it, other than a heartbeat, heard before playing.
    bool Receive(std::string_view bytes);
    // The largest message that the session may hear now.
    std::size_t MaxFrameBytes() const;
    bool IsPlaying() const { return stage == Stage::Playing; }
    // Pushes a playing client's flags when the day has turned since it last got them.
    void CheckNewDay();

private:
    enum class Stage { Unregistered, AtLoginGateway, AtGameGateway, Playing };

    bool IsHeard(const Frame& frame);
    void Dispatch(const Frame& frame);
    template <class Request>
    void Handle(const Frame& frame, void (GatewaySession::*handler)(const Request&));
    template <class Request>
    void HandleForPlayer(const Frame& frame,
                         void (GatewaySession::*handler)(const Request&, user_binary_data&));
    void Guarded(const std::function<void()>& work);

    void OnHeartbeat(const message_proto_heartbeat_req& request);
    void OnRegister(const message_proto_register_req& request);
    void OnLogin(const message_proto_login_req& request);
    void OnQueryUserInfo(const message_proto_query_userinfo_req& request);
    void OnLoginMain(const message_proto_login_main_req& request);

    void OnUserData(const message_null_param& request, user_binary_data& player);
    void OnProgress(const message_proto_client_setting_rpt& report, user_binary_data& player);
    void OnDailyAward(const message_proto_seven_daily_award_req& request, user_binary_data& player);
    void OnRedeem(const message_proto_cdkey_exchange_req& request, user_binary_data& player);
    void OnDeleteAccount(const message_proto_delete_account_req& request, user_binary_data& player);

    bool IsAtGameGatewayAs(const std::string& claimedAccount) const;
    std::uint32_t ClockSeconds() const;
    void PushFlags(const user_binary_data& player);
    void PushError(ERROR error);
    void Send(MessageId id, const ProtoMessage& message) { send(WriteFrame(id, message)); }

    Backend& backend;
    Endpoint gameGateway;
    std::string peer;
    SendFrame send;
    Stage stage = Stage::Unregistered;
    std::string account;
    std::uint32_t flagsDay = 0;  // the day for which the client has its flags
};

}  // namespace qb::service
