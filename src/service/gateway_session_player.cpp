#include "protoclient.pb.h"
#include "service/backend.h"
#include "service/gateway_session.h"

namespace qb::service {

void GatewaySession::OnUserData(const message_null_param&, user_binary_data& player) {
    flagsDay = backend.Today();
    message_proto_user_data_ack reply;
    reply.set_tick(ClockSeconds());
    *reply.mutable_feature() = player.entity_data().feature();
    *reply.mutable_cli_scatter_data() = FlagsOf(player, flagsDay);
    *reply.mutable_set_data() = player.set_data();
    Send(MSGID::proto_user_data_ack, reply);
}

void GatewaySession::OnProgress(const message_proto_client_setting_rpt& report, user_binary_data& player) {
    // Its size was judged before it was parsed.
    if (!report.has_set_data()) return PushError(error_data_abnormal);
    *player.mutable_set_data() = report.set_data();
    backend.players.Save(account, player);
}

void GatewaySession::OnDailyAward(const message_proto_seven_daily_award_req& request,
                                  user_binary_data& player) {
    message_proto_seven_daily_award_ack reply;
    reply.set_error_code(TakeDailyAward(player, backend.Today()));
    if (reply.error_code() == error_success) backend.players.Save(account, player);
    reply.set_video(request.video());
    reply.set_count(player.scatter_data().daily_count());
    Send(MSGID::proto_seven_daily_award_ack, reply);
}

void GatewaySession::OnRedeem(const message_proto_cdkey_exchange_req& request, user_binary_data& player) {
    message_proto_cdkey_exchange_ack reply;
    reply.set_error_code(backend.redeemCodes.Redeem(request.cdkey(), player, backend.Today()));
    // A wrong code counts against the day's tries.
    if (reply.error_code() == error_success || reply.error_code() == error_cdkey_invalid) {
        backend.players.Save(account, player);
    }
    // The reply carries no flags, and the player should not have to wait a day for the gift.
    if (reply.error_code() == error_success) PushFlags(player);
    Send(MSGID::proto_cdkey_exchange_ack, reply);
}

void GatewaySession::OnDeleteAccount(const message_proto_delete_account_req&, user_binary_data&) {
    backend.players.Remove(account);
    stage = Stage::Unregistered;
    Send(MSGID::proto_delete_account_ack, message_proto_delete_account_ack());
}

void GatewaySession::PushFlags(const user_binary_data& player) {
    flagsDay = backend.Today();
    message_proto_goto_new_day_notify push;
    *push.mutable_cli_scatter_data() = FlagsOf(player, flagsDay);
    Send(MSGID::proto_goto_new_day_notify, push);
}

}  // namespace qb::service
