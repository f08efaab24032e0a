/*
 * Serves a client that is already playing: its data, progress, daily award, redeem codes and the
 * deletion of its account. Each handler but the deletion works on the freshly loaded `player`, a
 * copy that changes nothing in the store until Save is called. Whenever flags are sent, `flagsDay`
 * is set to the day they were worked out for, which keeps CheckNewDay from sending them again.
 */
#include <fmt/core.h>

#include <set>

#include "protoclient.pb.h"
#include "service/backend.h"
#include "service/gateway_session.h"

namespace qb::service {
namespace {

constexpr int kMostStars = 3;

// What no game writes: the record is the game's to shape, so anything else it may hold is kept.
std::string FaultOf(const client_set_data& record) {
    if (record.balance() < 0 || record.max_level() < 0) return "a negative balance or level";
    // Finds repeated levels, which need not be neighbours: insert reports false for a level
    // already present, so 1, 2, 1 gives "level 1 twice".
    std::set<int> levels;
    for (const level_info& entry : record.levels()) {
        if (entry.level() < 0 || entry.score() < 0)
            return fmt::format("level {} or its score", entry.level());
        if (entry.star() < 0 || entry.star() > kMostStars)
            return fmt::format("{} stars on level {}", entry.star(), entry.level());
        if (!levels.insert(entry.level()).second) return fmt::format("level {} twice", entry.level());
    }
    for (const boost_info& boost : record.boosts()) {
        if (boost.count() < 0) return fmt::format("{} of boost {}", boost.count(), boost.id());
    }
    return "";
}

}  // namespace

void GatewaySession::OnUserData(const message_null_param&, user_binary_data& player) {
    // The day is read once and used for the flags too, so the two agree even if midnight passes in
    // between.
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
    if (const std::string fault = FaultOf(report.set_data()); !fault.empty()) {
        backend.peerLog.Write(fmt::format("refused the progress record of player {}: it holds {}",
                                          player.entity_data().feature().uid(), fault));
        return PushError(error_data_abnormal);
    }
    *player.mutable_set_data() = report.set_data();
    // The record replaces the stored one as a whole. Success is not acknowledged; the client hears
    // only of a refusal or a failed save.
    backend.players.Save(account, player);
}

void GatewaySession::OnDailyAward(const message_proto_seven_daily_award_req& request,
                                  user_binary_data& player) {
    message_proto_seven_daily_award_ack reply;
    reply.set_error_code(TakeDailyAward(player, backend.Today()));
    // An error has left the player unchanged, so there is nothing to store. If Save throws, the
    // reply below is not sent and Guarded pushes an error instead.
    if (reply.error_code() == error_success) backend.players.Save(account, player);
    reply.set_video(request.video());
    // Read after the award, so a success reports the new count.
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
    // From here only the login chain is heard, and the client must register anew to play.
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
