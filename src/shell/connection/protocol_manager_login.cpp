/*
 * Logs the client in over two connections, each reply handler sending the next request. At the
 * login gateway it registers an account and logs in by the chosen type; that reply names the game
 * gateway, where SetGate reconnects. There it registers again, looks up the player unless one is
 * already playing, enters the game and asks for the user data. Main, AuthManager and the settings
 * carry the account across the change of connection. A reply that reports failure ends the chain
 * in GiveUp.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "protocol/link/shell_link.h"
#include "shell/common/log_text.h"
#include "shell/connection/gateway_address.h"
#include "shell/connection/protocol_manager.h"
#include "shell/login/auth_manager.h"
#include "shell/root/client_main.h"
#include "shell/shell_settings.h"

namespace qb {
namespace {

// What the game service expects with a player that it knows, and with one that it is to create.
constexpr int kKnownPlayerJob = job_type_warrior;
constexpr int kNewPlayerJob = job_type_duelist;
constexpr int kPlayerSex = sex_type_male;

// Falls back to guest while there is no AuthManager. LogInAtLoginGateway relies on this: its Apple
// and WX cases read AuthManager::Instance unchecked.
LOGIN_TYPE ChosenLoginType() {
    return AuthManager::Instance ? AuthManager::Instance->LoginType : login_type_guest;
}

// Makes the id once and saves it at once, so later calls return early. The three numbers are
// joined as text, not added: 12, 345 and 6789 give "123456789".
void EnsureDeviceId() {
    if (!Settings().GetString(shell_keys::kDeviceId).empty()) return;
    std::string deviceId;
    // Not the rules' generator: when a login happens must not change a game.
    for (int part = 0; part < 3; ++part) deviceId += std::to_string(CosmeticRandom().Range(1, 1'000'000));
    Settings().SetString(shell_keys::kDeviceId, deviceId);
    Settings().Save();
}

message_proto_register_req RegisterRequest(const std::string& account) {
    message_proto_register_req request;
    request.set_check_code(ShellSettings::Current().checkCode);
    request.set_account(account);
    return request;
}

}  // namespace

// AuthManager's account wins over the stored guest account. OnProtoLoginAck fills SdkAccount, so a
// later pass through the login gateway registers with the account that last succeeded. An empty
// guest account is sent as it is.
void ProtocolManager::SendProtoRegisterLoginGateReq() {
    Main& main = *Main::Instance;
    if (AuthManager::Instance && !AuthManager::Instance->SdkAccount.empty()) {
        main.Account = AuthManager::Instance->SdkAccount;
    } else {
        main.Account = Settings().GetString(shell_keys::kGuestLoginAccount);
        EnsureDeviceId();
    }
    Send(MSGID::proto_register_req, RegisterRequest(main.Account));
}

// Needs MainType and MainId from the login reply, so it can follow only a successful
// OnProtoLoginAck.
void ProtocolManager::SendProtoRegisterGateReq(const std::string& account) {
    message_proto_register_req request = RegisterRequest(account);
    request.set_main_type(MainType);
    request.set_main_id(MainId);
    Send(MSGID::proto_register_req, request);
}

void ProtocolManager::OnProtoRegisterAck(const message_proto_register_ack& reply) {
    const std::string line =
        fmt::format("{}:{} {}", reply.GetTypeName(), LogName(reply.error_code()), reply.gate_id());
    if (reply.error_code() != error_success) {
        LogError("{}", line);
        return GiveUp();
    }
    // Both gateways answer with this same message, so ServiceType, set before connecting, decides
    // which login follows.
    if (ServiceType == ServerType::LoginGateService) {
        LogInAtLoginGateway(reply.account());
    } else {
        LogInAtGameGateway();
    }
    LogInfo("{}", line);
}

void ProtocolManager::LogInAtLoginGateway(const std::string& assignedAccount) {
    Main& main = *Main::Instance;
    const LOGIN_TYPE type = ChosenLoginType();
    switch (type) {
        case login_type_guest:
            // A reply that names nobody must not cost the player the only key to the account.
            if (!assignedAccount.empty()) main.Account = assignedAccount;
            // Saved before the login goes out, so the account is kept even if no answer comes.
            // With "a1" in main.Account, an empty reply stores "a1" and a reply of "b2" stores
            // "b2".
            Settings().SetString(shell_keys::kGuestLoginAccount, main.Account);
            Settings().Save();
            SendProtoLoginGuest(main.Account);
            break;
        case login_type_debug: SendProtoLoginDebug(main.Account, main.Password); break;
        case login_type_apple: SendProtoLoginApple(AuthManager::Instance->AppleIdentityTokenStr); break;
        case login_type_taptap: SendProtoLoginGuest(main.Account); break;
        case login_type_wx: SendProtoLoginWX(AuthManager::Instance->WXLoginCode); break;
        default: break;
    }
    LogInfo("login type = {}", LogName(type));
}

void ProtocolManager::LogInAtGameGateway() {
    const Main& main = *Main::Instance;
    // IsPlaying turns true once user data has arrived, so this is a reconnect: Main already holds
    // the uid and the lookup is skipped.
    if (main.IsPlaying) {
        SendProtoLoginMainReq(main.Account, main.Username, main.UID, kKnownPlayerJob, kPlayerSex);
        LogInfo("SendProtoLoginMainReq");
    } else {
        SendProtoQueryUserInfoReq(main.Account);
        LogInfo("SendProtoQueryUserInfoReq");
    }
}

void ProtocolManager::SendProtoLoginReq(LOGIN_TYPE loginType, const std::string& account,
                                        const std::string& password, const std::string& param) {
    message_proto_login_req request;
    request.set_login_type(loginType);
    request.set_account(account);
    request.set_password(password);
    request.set_param(param);
    Send(MSGID::proto_login_req, request);

    // The log gets a second message, since password and param must not be written out. A field
    // added to the request stays unlogged unless it is copied here too.
    message_proto_login_req withoutSecrets;
    withoutSecrets.set_login_type(loginType);
    withoutSecrets.set_account(MaskAccount(account));
    LogInfo("login req={}", ToJson(withoutSecrets));
}

void ProtocolManager::SendProtoLoginGuest(const std::string& account) {
    SendProtoLoginReq(login_type_guest, account, "", "");
}

void ProtocolManager::SendProtoLoginDebug(const std::string& account, const std::string& password) {
    SendProtoLoginReq(login_type_debug, account, password, "");
}

void ProtocolManager::SendProtoLoginApple(const std::string& param) {
    SendProtoLoginReq(login_type_apple, "", "", param);
}

void ProtocolManager::SendProtoLoginGoogle(const std::string& param) {
    SendProtoLoginReq(login_type_google, "", "", param);
}

void ProtocolManager::SendProtoLoginFacebook(const std::string& param) {
    SendProtoLoginReq(login_type_facebook, "", "", param);
}

void ProtocolManager::SendProtoLoginTapTap(const std::string& account) {
    SendProtoLoginReq(login_type_taptap, account, "", "");
}

void ProtocolManager::SendProtoLoginWX(const std::string& param) {
    SendProtoLoginReq(login_type_wx, "", "", param);
}

void ProtocolManager::OnProtoLoginAck(const message_proto_login_ack& reply) {
    Main& main = *Main::Instance;
    if (!Succeeded(reply, reply.error_code())) {
        AuthManager::DeleteAccountCache(false);
        return GiveUp();
    }
    const GatewayAddress gateway{reply.gate_ip(), reply.gate_port()};
    // In domain mode the socket URL is built from AuthManager's LoginAddress, so the reply's
    // endpoint need not be sound. Otherwise a bad one is refused before the state below changes.
    if (!AuthManager::UsesDomainMode() && !gateway.IsSound()) {
        LogError("{}: refused the gateway ip:{} port:{}", reply.GetTypeName(), gateway.ip, gateway.port);
        return GiveUp();
    }

    main.Account = reply.account();
    main.Username = reply.account();
    if (AuthManager::Instance) AuthManager::Instance->SdkAccount = reply.account();
    // These come before SetGate, which drops the connection this reply came on and opens one whose
    // registration sends them.
    MainType = reply.main_type();
    MainId = reply.main_id();
    SetGate(gateway.ip, static_cast<int>(gateway.port));
}

void ProtocolManager::SendProtoQueryUserInfoReq(const std::string& account) {
    message_proto_query_userinfo_req request;
    request.set_account(account);
    Send(MSGID::proto_query_userinfo_req, request);
}

void ProtocolManager::OnProtoQueryUserinfoAck(const message_proto_query_userinfo_ack& reply) {
    Main& main = *Main::Instance;
    if (!Succeeded(reply, reply.error_code())) return GiveUp();

    LogInfo("query {} user info ", reply.users_size());
    // No users means the player is still to be created, so uid 0 goes out with the new player's
    // job. Otherwise the first entry logs in; with three users, the other two are ignored.
    if (reply.users().empty()) {
        SendProtoLoginMainReq(main.Account, main.Username, 0, kNewPlayerJob, kPlayerSex);
    } else {
        const entity_feature& player = reply.users(0);
        SendProtoLoginMainReq(main.Account, player.name(), player.uid(), kKnownPlayerJob, kPlayerSex);
    }
}

void ProtocolManager::SendProtoLoginMainReq(const std::string& account, const std::string& username,
                                            std::uint64_t userid, int job, int sex) {
    Main::Instance->ShowLoading(false);
    message_proto_login_main_req request;
    request.set_uid(userid);
    request.set_account(account);
    request.set_username(username);
    request.set_job(job);
    request.set_sex(sex);
    request.set_login_type(ChosenLoginType());
    Send(MSGID::proto_login_main_req, request);
}

void ProtocolManager::OnProtoLoginMainAck(const message_proto_login_main_ack& reply) {
    Main& main = *Main::Instance;
    if (!Succeeded(reply, reply.error_code())) return GiveUp();

    LogInfo("account:{} uid:{} login success...", MaskAccount(main.Account), reply.uid());
    // Kept for a reconnect's login and for the mail, chat and rank requests, which read it from
    // Main.
    main.UID = reply.uid();
    SendProtoUserDataReq();
}

void ProtocolManager::SendProtoUserDataReq() {
    Send(MSGID::proto_user_data_req, message_null_param());
}

}  // namespace qb
