/*
 * Sends the player's own requests and reports: settings, level results, awards, account and
 * profile changes. Each method fills one message from its arguments or from Main and passes it to
 * Send, without waiting for an answer or changing local state. Where an answer matters, a separate
 * handler such as OnProtoChangeNameAck acts on it. The id given to Send must match the message
 * type, since protobuf bytes do not name their type.
 */
#include "protocol/link/shell_link.h"
#include "shell/connection/protocol_manager.h"
#include "shell/root/client_main.h"

namespace qb {

// Sends the whole of Main's SetData, not just what changed, so the caller must update SetData
// first.
void ProtocolManager::SendProtoClientSettingRpt() {
    message_proto_client_setting_rpt report;
    *report.mutable_set_data() = Main::Instance->SetData;
    Send(MSGID::proto_client_setting_rpt, report);
}

void ProtocolManager::SendProtoGuideIdRpt(LEVEL_STATE state, const std::string& consume,
                                          const LevelReport& level) {
    message_proto_guide_id_rpt report;
    report.set_state(state);
    report.set_level(level.level);
    report.set_star(level.star);
    report.set_score(level.score);
    report.set_consume(consume);
    report.set_star1(level.star1);
    report.set_star2(level.star2);
    report.set_star3(level.star3);
    report.set_limit_type(level.limitType);
    report.set_limit(level.limit);
    Send(MSGID::proto_guide_id_rpt, report);
}

// The reply carries its own video flag, and OnProtoSevenDailyAwardAck passes that one to the
// listeners.
void ProtocolManager::SendProtoSevenDailyAwardReq(bool video) {
    message_proto_seven_daily_award_req request;
    request.set_video(video);
    Send(MSGID::proto_seven_daily_award_req, request);
}

void ProtocolManager::SendProtoCdkeyExchangeReq(const std::string& cdkey) {
    message_proto_cdkey_exchange_req request;
    request.set_cdkey(cdkey);
    Send(MSGID::proto_cdkey_exchange_req, request);
}

// Nothing is erased here. The settings are wiped and the client quits only when
// OnProtoDeleteAccountAck sees success.
void ProtocolManager::SendProtoDeleteAccountReq() {
    Send(MSGID::proto_delete_account_req, message_proto_delete_account_req());
}

void ProtocolManager::SendProtoBindAccountReq(const std::string& toAccount) {
    message_proto_bind_account_req request;
    request.set_account(toAccount);
    Send(MSGID::proto_bind_account_req, request);
}

// Main's Username keeps the old name until a successful reply arrives, and then takes the name in
// the reply rather than this one.
void ProtocolManager::SendProtoChangeNameReq(const std::string& name) {
    message_proto_change_name_req request;
    request.set_name(name);
    Send(MSGID::proto_change_name_req, request);
}

// Both ids are set on each call, so a caller that changes just one must still supply the other.
void ProtocolManager::SendProtoChangeHeadReq(int headId, int headFrameId) {
    message_proto_change_head_req request;
    request.set_head_id(headId);
    request.set_head_frame_id(headFrameId);
    Send(MSGID::proto_change_head_req, request);
}

void ProtocolManager::SendProtoWearTitleReq(int titleId) {
    message_proto_wear_title_req request;
    request.set_title_id(titleId);
    Send(MSGID::proto_wear_title_req, request);
}

void ProtocolManager::SendProtoTitleLookupRpt(int titleId) {
    message_proto_title_lookup_rpt report;
    report.set_title_id(titleId);
    Send(MSGID::proto_title_lookup_rpt, report);
}

void ProtocolManager::SendProtoHandbookLookupRpt(HANDBOOK_TYPE type, int param) {
    message_proto_handbook_lookup_rpt report;
    report.set_type(type);
    report.set_param(param);
    Send(MSGID::proto_handbook_lookup_rpt, report);
}

void ProtocolManager::SendProtoTaskSubmitReq(int taskId) {
    message_proto_task_submit_req request;
    request.set_task_id(taskId);
    Send(MSGID::proto_task_submit_req, request);
}

void ProtocolManager::SendProtoGmCommandReq(const std::string& command) {
    message_proto_gm_command_req request;
    request.set_command(command);
    Send(MSGID::proto_gm_command_req, request);
}

// The four values go out as the caller measured them; nothing is compared or computed here.
void ProtocolManager::SendProtoClientSpeedUpRpt(std::int64_t clientServerTime, std::int64_t clientTick,
                                                std::int64_t tickDiff, std::int64_t newTickDiff) {
    message_proto_client_speed_up_rpt report;
    report.set_client_server_time(clientServerTime);
    report.set_client_tick(clientTick);
    report.set_tick_diff(tickDiff);
    report.set_new_tick_diff(newTickDiff);
    Send(MSGID::proto_client_speed_up_rpt, report);
}

}  // namespace qb
