/*
 * Applies the server's replies and notices to Main and passes the news on to open screens.
 * Handlers store new state first and call Tell afterwards, so listeners that read Main see the new
 * values. OnProtoUserDataAck completes the login chain by setting IsPlaying, which makes a later
 * lost connection a matter for reconnecting.
 */
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "protocol/link/screen_links.h"
#include "shell/common/event_manager.h"
#include "shell/common/log_text.h"
#include "shell/connection/protocol_manager.h"
#include "shell/root/client_main.h"
#include "shell/root/game_link.h"

namespace qb {
namespace {

// A screen that fails must not keep the shell from finishing with the message.
template <class Listener, class... Args>
void Tell(Search search, void (Listener::*news)(Args...), Args... args) {
    // Args is deduced from the listener's method and from the passed values, and the two must
    // agree exactly: a method that takes an int cannot be told a bool.
    for (const Ref<Listener>& listener : Scene::FindAll<Listener>(search)) {
        Guarded(listener.template As<const Tracked>(), "a server's reply",
                [&] { (*listener.*news)(args...); });
    }
}

// A server may name a new player after the account.
std::string JsonForLog(message_proto_user_data_ack reply, const std::string& account) {
    // The reply is a by-value copy, so masking the name leaves the caller's message untouched.
    if (reply.has_feature() && reply.feature().name() == account) {
        reply.mutable_feature()->set_name(MaskAccount(account));
    }
    return ToJson(reply);
}

}  // namespace

void ProtocolManager::OnProtoUserDataAck(const message_proto_user_data_ack& reply) {
    Main& main = *Main::Instance;
    main.ServerTime(reply.tick());
    // Only the parts that the reply contains are replaced; an absent one leaves Main's present
    // value in place.
    if (reply.has_feature()) main.Feature = reply.feature();
    if (reply.has_set_data()) main.SetData = reply.set_data();
    if (reply.has_cli_scatter_data()) main.ScatterData = reply.cli_scatter_data();
    Tell(Search::ActiveOnly, &FreeAdsListener::CheckFreeAds);
    LogWarning("{}:{}", reply.GetTypeName(), JsonForLog(reply, main.Account));
    main.IsPlaying = true;
    main.Object().GetComponent<GameLink>()->LoginWithFB();
    // A good reconnect is over only now; before, its steps would still count towards the give-up.
    EventManager::Broadcast(EventDefine::ConnectServerSuccess);
}

void ProtocolManager::OnProtoHeartbeatAck(const message_proto_heartbeat_ack& reply) {
    LogInfo("{}:{} {}", reply.GetTypeName(), BoolText(reply.ack()), reply.tick());
    Main::Instance->HeartBeatAckTick = 0;
    Main::Instance->ServerTime(reply.tick());
}

void ProtocolManager::OnProtoErrorCodeNotify(const message_proto_error_code_notify& push) {
    LogError("{}:{}", push.GetTypeName(), LogName(push.error_code()));
}

void ProtocolManager::OnProtoChangeNameAck(const message_proto_change_name_ack& reply) {
    if (Succeeded(reply, reply.error_code())) Main::Instance->Username = reply.name();
}

void ProtocolManager::OnProtoGotoNewDayNotify(const message_proto_goto_new_day_notify& push) {
    // Replaces the whole block, including the daily fields that OnProtoSevenDailyAwardAck sets.
    Main::Instance->ScatterData = push.cli_scatter_data();
    Tell(Search::ActiveOnly, &FreeAdsListener::CheckFreeAds);
}

void ProtocolManager::OnProtoDeleteAccountAck(const message_proto_delete_account_ack& reply) {
    if (!Succeeded(reply, reply.error_code())) return;
    // Wipes all settings, the guest account and device id among them. Save comes before Quit so
    // that the next start does not find them again.
    Settings().DeleteAll();
    Settings().Save();
    Engine::Current().services.device.Quit();
}

void ProtocolManager::OnProtoSevenDailyAwardAck(const message_proto_seven_daily_award_ack& reply) {
    if (reply.error_code() != error_success) return;
    Main::Instance->ScatterData.set_daily(true);
    Main::Instance->ScatterData.set_daily_count(reply.count());
    Tell(Search::IncludeInactive, &DailyAwardListener::OkSuccess, reply.video());
}

void ProtocolManager::OnProtoCdkeyExchangeAck(const message_proto_cdkey_exchange_ack& reply) {
    // Unlike the daily award, a failure is passed on too, as false.
    Tell(Search::IncludeInactive, &RedeemListener::ShowMessage, reply.error_code() == error_success);
}

}  // namespace qb
