/*
 * Takes a client from its first register request to playing. At the login gateway it registers
 * with type and id 0, gets an account name and logs in, which stores the account and tells it
 * where the game gateway is. It then registers again with type and id 1, may query its user info,
 * and ends with the main login, which sets the stage to Playing. `stage` and `account` carry the
 * progress between these calls, and a refusal travels as an error code in the usual reply.
 */
#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>

#include "protoclient.pb.h"
#include "service/backend.h"
#include "service/gateway_session.h"

namespace qb::service {
namespace {

// The one game service behind the game gateway.
constexpr std::uint32_t kMainType = 1;
constexpr std::uint32_t kMainId = 1;

// Twenty random bytes become 40 hex digits after the prefix, each byte padded to two, so 10 is
// written as 0a. A failure throws before OnRegister has set a new stage.
std::string NewGuestAccount() {
    std::array<unsigned char, 20> secret{};
    if (RAND_bytes(secret.data(), secret.size()) != 1) throw std::runtime_error("no source of randomness");
    return fmt::format("guest-{:02x}", fmt::join(secret, ""));
}

}  // namespace

void GatewaySession::OnRegister(const message_proto_register_req& request) {
    // The old login is given up first, so a refusal or an exception below leaves the session
    // unregistered, and a refusing reply carries an empty account.
    stage = Stage::Unregistered;
    account.clear();

    message_proto_register_ack reply;
    const bool isKnown = backend.players.Load(request.account()).has_value();
    if (request.check_code() != backend.options.checkCode) {
        reply.set_error_code(error_fail);
    } else if (request.main_type() == 0 && request.main_id() == 0) {
        // A name that is not in the store is replaced, not adopted. The new one is stored only
        // when OnLogin succeeds.
        account = isKnown ? request.account() : NewGuestAccount();
        stage = Stage::AtLoginGateway;
    } else if (request.main_type() != kMainType || request.main_id() != kMainId) {
        reply.set_error_code(error_service_invalid);
    } else if (!isKnown) {
        reply.set_error_code(error_account_illegality);
    } else {
        account = request.account();
        stage = Stage::AtGameGateway;
    }
    reply.set_account(account);
    Send(MSGID::proto_register_ack, reply);
}

// The order of the checks matters: the quota is asked last and only for an account that is not
// stored, so returning players and refused requests use up none of an address's share.
void GatewaySession::OnLogin(const message_proto_login_req& request) {
    message_proto_login_ack reply;
    if (stage != Stage::AtLoginGateway) {
        reply.set_error_code(error_gate_user_invalid);
    } else if (request.login_type() != login_type_guest) {
        // There is nobody here to ask whether a password or a platform's token is good.
        reply.set_error_code(error_is_not_open);
    } else if (request.account() != account) {
        reply.set_error_code(error_account_illegality);
    } else if (!backend.players.Load(account) && !backend.newGuests.Take(peer, backend.options.calendar())) {
        backend.peerLog.Write(fmt::format("refused a new guest account to {}: it has made its share", peer));
        reply.set_error_code(error_create_account_invalid);
    } else {
        backend.players.Add(account);
        reply.set_account(account);
        reply.set_gate_ip(gameGateway.host);
        reply.set_gate_port(gameGateway.port);
        reply.set_main_type(kMainType);
        reply.set_main_id(kMainId);
    }
    Send(MSGID::proto_login_ack, reply);
}

void GatewaySession::OnQueryUserInfo(const message_proto_query_userinfo_req& request) {
    message_proto_query_userinfo_ack reply;
    if (!IsAtGameGatewayAs(request.account())) {
        reply.set_error_code(error_gate_user_invalid);
    } else if (const auto player = backend.players.Load(account)) {
        reply.set_account(account);
        *reply.add_users() = player->entity_data().feature();
    } else {
        reply.set_error_code(error_cannot_find_user);
    }
    Send(MSGID::proto_query_userinfo_ack, reply);
}

void GatewaySession::OnLoginMain(const message_proto_login_main_req& request) {
    message_proto_login_main_ack reply;
    // The account decides who plays. The request's uid may be that of an account the client had before.
    if (!IsAtGameGatewayAs(request.account())) {
        reply.set_error_code(error_gate_user_invalid);
    } else if (const auto player = backend.players.Load(account)) {
        stage = Stage::Playing;
        // No flags are sent here. Marking the day keeps CheckNewDay quiet until it turns, and
        // OnUserData delivers the flags.
        flagsDay = backend.Today();
        reply.set_uid(player->entity_data().feature().uid());
    } else {
        reply.set_error_code(error_cannot_find_user);
    }
    Send(MSGID::proto_login_main_ack, reply);
}

// Playing counts as well, so a client may repeat the query or the main login.
bool GatewaySession::IsAtGameGatewayAs(const std::string& claimedAccount) const {
    return (stage == Stage::AtGameGateway || stage == Stage::Playing) && claimedAccount == account;
}

}  // namespace qb::service
