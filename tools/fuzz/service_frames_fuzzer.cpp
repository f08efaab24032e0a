/*
 * Sends the input, cut into frames, to a gateway session in which a player has just logged in, so
 * the frames can reach what lies behind the login. A run fails on a reply too large for the game,
 * on an exception from the session, or when the player cannot be loaded afterwards.
 */
#include <google/protobuf/stubs/logging.h>

#include <cstdlib>

#include "frame_run.h"
#include "platform/network/beast_web_sockets.h"
#include "protoclient.pb.h"
#include "service/backend.h"
#include "service/gateway_session.h"

using namespace qb;

namespace {

// Registers first and logs in second, both under the same account, which the caller has added to
// the backend beforehand.
void LogIn(service::GatewaySession& session, const std::string& account) {
    message_proto_register_req registration;
    registration.set_check_code(kDefaultCheckCode);
    registration.set_account(account);
    registration.set_main_type(1);
    registration.set_main_id(1);
    session.Receive(WriteFrame(MSGID::proto_register_req, registration));

    message_proto_login_main_req login;
    login.set_account(account);
    session.Receive(WriteFrame(MSGID::proto_login_main_req, login));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const google::protobuf::LogSilencer quiet;
    service::Backend backend({});
    backend.players.Add("player");
    service::GatewaySession session(backend, {"gateway", 1}, "192.0.2.1", [](const std::string& reply) {
        // The game breaks a connection that brings it a larger message.
        if (reply.size() > platform::BeastWebSockets::kMaxMessageBytes) std::abort();
    });
    LogIn(session, "player");
    // Nothing is caught here, so a frame that makes the session throw ends the run.
    for (const std::string& frame : CutIntoFrames(data, size)) session.Receive(frame);

    // Throws when what was stored cannot be read back.
    backend.players.Load("player");
    return 0;
}
