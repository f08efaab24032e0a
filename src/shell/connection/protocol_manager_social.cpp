/*
 * Sends the mail, chat and rank requests. Most of them name the player by Main's UID, read at the
 * moment of the call, so they belong after OnProtoLoginMainAck has stored it. The methods keep
 * nothing themselves and return without an answer.
 */
#include "shell/connection/protocol_manager.h"
#include "shell/root/client_main.h"

namespace qb {

void ProtocolManager::SendProtoMailListReq() {
    message_proto_mail_list_req request;
    request.set_userid(Main::Instance->UID);
    Send(MSGID::proto_mail_list_req, request);
}

void ProtocolManager::SendProtoMailReadReq(std::uint64_t mailId) {
    message_proto_mail_read_req request;
    request.set_mailid(mailId);
    request.set_userid(Main::Instance->UID);
    Send(MSGID::proto_mail_read_req, request);
}

void ProtocolManager::SendProtoMailRecvReq(std::uint64_t mailId) {
    message_proto_mail_recv_req request;
    request.set_mailid(mailId);
    request.set_userid(Main::Instance->UID);
    Send(MSGID::proto_mail_recv_req, request);
}

void ProtocolManager::SendProtoMailDelReq(std::uint64_t mailId) {
    // Views the single id as a span of one, so both overloads share one path. The span points at
    // this parameter, which lives until the call returns.
    SendProtoMailDelReq(std::span(&mailId, 1));
}

void ProtocolManager::SendProtoMailDelReq(std::span<const std::uint64_t> mails) {
    message_proto_mail_del_req request;
    // Copies the ids into the message, so the caller's storage is free afterwards. An empty span
    // still sends a request, with no ids in it.
    request.mutable_mailids()->Add(mails.begin(), mails.end());
    request.set_userid(Main::Instance->UID);
    Send(MSGID::proto_mail_del_req, request);
}

void ProtocolManager::SendProtoChatEnterChannelReq(int channelId) {
    message_proto_chat_enter_channel_req request;
    request.set_channel_id(channelId);
    request.set_user_id(Main::Instance->UID);
    Send(MSGID::proto_chat_enter_channel_req, request);
}

void ProtocolManager::SendProtoChatMessageListReq(std::uint64_t minMsgId) {
    message_proto_chat_message_list_req request;
    request.set_user_id(Main::Instance->UID);
    request.set_min_msg_id(minMsgId);
    Send(MSGID::proto_chat_message_list_req, request);
}

void ProtocolManager::SendProtoChatSendMessageReq(const std::string& content) {
    message_proto_chat_send_message_req request;
    // The user id sits in the nested message here, not in the request itself. The first
    // mutable_message() creates that message and the second returns the same one.
    request.mutable_message()->set_user_id(Main::Instance->UID);
    request.mutable_message()->set_content(content);
    Send(MSGID::proto_chat_send_message_req, request);
}

void ProtocolManager::SendProtoChatLeaveFocusRpt() {
    message_proto_chat_leave_focus_rpt report;
    report.set_user_id(Main::Instance->UID);
    Send(MSGID::proto_chat_leave_focus_rpt, report);
}

// Asks for a range of ranks and so carries no user id, unlike SendProtoRankLookupSelfReq.
void ProtocolManager::SendProtoRankLookupReq(RANK_TYPE rankType, int minRank, int maxRank, int levelStep) {
    message_proto_rank_lookup_req request;
    request.set_type(rankType);
    request.set_min(minRank);
    request.set_max(maxRank);
    request.set_level_step(levelStep);
    Send(MSGID::proto_rank_lookup_req, request);
}

void ProtocolManager::SendProtoRankLookupSelfReq(RANK_TYPE rankType, int levelStep, int seasonId) {
    message_proto_rank_lookup_self_req request;
    request.set_type(rankType);
    request.set_userid(Main::Instance->UID);
    request.set_level_step(levelStep);
    request.set_season_id(seasonId);
    Send(MSGID::proto_rank_lookup_self_req, request);
}

}  // namespace qb
