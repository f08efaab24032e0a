/*
 * Fills the table of message handlers and routes each incoming body through it, and passes
 * connection work on to the WebSocketManager. A typed handler is wrapped in a closure that parses
 * the body first, so it sees only messages that parsed. Handlers must be registered before their
 * messages arrive, since an id without an entry is logged and its body dropped.
 */
#include "shell/connection/protocol_manager.h"

#include "engine/base/log.h"
#include "shell/connection/web_socket_manager.h"

namespace qb {

using Self = ProtocolManager;

// Message is deduced from the handler's parameter, but nothing ties that type to the id: a
// mismatched pair still compiles, so check both when adding a line.
template <class Message>
void ProtocolManager::RegisterParsed(MessageId msgId, void (ProtocolManager::*handle)(const Message&)) {
    // The closure keeps a bare `this`, which is sound while it stays in this object's own table.
    // Each call parses into a fresh message that dies when the handler returns.
    Register(msgId, [this, handle](std::string_view body) {
        Message message;
        if (!ParseMessage(body, message)) {
            return LogError("{}: dropped a body of {} bytes that does not parse", message.GetTypeName(),
                            body.size());
        }
        (this->*handle)(message);
    });
}

// Running this twice changes nothing in the table, but logs an error for each id, because
// `Register` keeps the first handler.
void ProtocolManager::Init() {
    RegisterParsed(MSGID::proto_register_ack, &Self::OnProtoRegisterAck);
    RegisterParsed(MSGID::proto_login_ack, &Self::OnProtoLoginAck);
    RegisterParsed(MSGID::proto_query_userinfo_ack, &Self::OnProtoQueryUserinfoAck);
    RegisterParsed(MSGID::proto_login_main_ack, &Self::OnProtoLoginMainAck);
    RegisterParsed(MSGID::proto_user_data_ack, &Self::OnProtoUserDataAck);
    RegisterParsed(MSGID::proto_heartbeat_ack, &Self::OnProtoHeartbeatAck);
    RegisterParsed(MSGID::proto_error_code_notify, &Self::OnProtoErrorCodeNotify);

    RegisterParsed(MSGID::proto_change_name_ack, &Self::OnProtoChangeNameAck);
    RegisterParsed(MSGID::proto_goto_new_day_notify, &Self::OnProtoGotoNewDayNotify);
    RegisterParsed(MSGID::proto_delete_account_ack, &Self::OnProtoDeleteAccountAck);
    RegisterParsed(MSGID::proto_seven_daily_award_ack, &Self::OnProtoSevenDailyAwardAck);
    RegisterParsed(MSGID::proto_cdkey_exchange_ack, &Self::OnProtoCdkeyExchangeAck);

    // Comes under the same rule of one handler per id, so an id listed above must not be repeated
    // there.
    RegisterUnusedReplies();
}

// No screen uses these features, but a server may still send them, and they must not read as unknown.
void ProtocolManager::RegisterUnusedReplies() {
    RegisterParsed(MSGID::proto_add_mail_ack, &Self::OnProtoAddMailAck);
    RegisterParsed(MSGID::proto_mail_read_ack, &Self::OnProtoMailReadAck);
    RegisterParsed(MSGID::proto_mail_recv_ack, &Self::OnProtoMailRecvAck);
    RegisterParsed(MSGID::proto_mail_del_ack, &Self::OnProtoMailDelAck);
    RegisterParsed(MSGID::proto_wear_title_ack, &Self::OnProtoWearTitleAck);
    RegisterParsed(MSGID::proto_rank_lookup_ack, &Self::OnProtoRankLookupAck);

    RegisterParsed(MSGID::proto_game_notice_notify, &Self::OnProtoGameNoticeNotify);
    RegisterParsed(MSGID::proto_item_use_ack, &Self::OnProtoItemUseAck);
    RegisterParsed(MSGID::proto_handbook_notify, &Self::OnProtoHandbookNotify);
    RegisterParsed(MSGID::proto_title_notify, &Self::OnProtoTitleNotify);
    RegisterParsed(MSGID::proto_package_extend_ack, &Self::OnProtoPackageExtendAck);
    RegisterParsed(MSGID::proto_change_head_ack, &Self::OnProtoChangeHeadAck);
    RegisterParsed(MSGID::proto_mall_product_info_ack, &Self::OnProtoMallProductInfoAck);
    RegisterParsed(MSGID::proto_mall_buy_ack, &Self::OnProtoMallBuyAck);
    RegisterParsed(MSGID::proto_mall_exchange_info_ack, &Self::OnProtoMallExchangeInfoAck);
    RegisterParsed(MSGID::proto_mall_exchange_ack, &Self::OnProtoMallExchangeAck);
    RegisterParsed(MSGID::proto_battle_pass_info_ack, &Self::OnProtoBattlePassInfoAck);
    RegisterParsed(MSGID::proto_battle_pass_receive_ack, &Self::OnProtoBattlePassReceiveAck);
    RegisterParsed(MSGID::proto_battle_pass_buy_point_ack, &Self::OnProtoBattlePassBuyPointAck);
    RegisterParsed(MSGID::proto_first_purchase_info_ack, &Self::OnProtoFirstPurchaseInfoAck);
    RegisterParsed(MSGID::proto_daily_sign_ack, &Self::OnProtoDailySignAck);
    RegisterParsed(MSGID::proto_daily_sign_receive_ack, &Self::OnProtoDailySignReceiveAck);
    RegisterParsed(MSGID::proto_wx_share_reward_ack, &Self::OnProtoWxShareRewardAck);
    RegisterParsed(MSGID::proto_level_gift_list_ack, &Self::OnProtoLevelGiftListAck);
    RegisterParsed(MSGID::proto_level_gift_award_ack, &Self::OnProtoLevelGiftAwardAck);
    RegisterParsed(MSGID::proto_task_notify, &Self::OnProtoTaskNotify);
    RegisterParsed(MSGID::proto_chat_enter_channel_ack, &Self::OnProtoChatEnterChannelAck);
    RegisterParsed(MSGID::proto_chat_message_list_ack, &Self::OnProtoChatMessageListAck);
    RegisterParsed(MSGID::proto_chat_send_message_ack, &Self::OnProtoChatSendMessageAck);
    RegisterParsed(MSGID::proto_chat_message_notify, &Self::OnProtoChatMessageNotify);
    RegisterParsed(MSGID::proto_mail_list_ack, &Self::OnProtoMailListAck);
    RegisterParsed(MSGID::proto_rank_lookup_self_ack, &Self::OnProtoRankLookupSelfAck);
    RegisterParsed(MSGID::proto_purchase_notify, &Self::OnProtoPurchaseNotify);

    // These handlers take the raw body, so they go in without the parsing wrapper and a malformed
    // body is not reported.
    Register(MSGID::proto_bind_account_ack, OnProtoBindAccountAck);
    Register(MSGID::proto_item_package_notify, OnProtoItemPackageNotify);
    Register(MSGID::proto_test_ack, OnProtoTestAck);
}

void ProtocolManager::Register(MessageId msgId, MsgHandleDelegate handle) {
    // try_emplace leaves the present handler in place when the id is taken; plain assignment would
    // silently replace it.
    const bool isNew = keyValuePairs.try_emplace(msgId, std::move(handle)).second;
    if (!isNew) LogError("msgId:{} is register ...", LogName(msgId));
}

void ProtocolManager::HandleNetMsg(MessageId msgId, std::string_view body) {
    const auto entry = keyValuePairs.find(msgId);
    if (entry == keyValuePairs.end()) return LogError("unknow msgId:{}", LogName(msgId));
    // A handler may register further ids while it runs: an unordered_map keeps its elements where
    // they are, even when it rehashes.
    entry->second(body);
}

// The reply is needed only for its type name. Handlers can branch on the result, or drop it when
// logging is all they want.
bool ProtocolManager::Succeeded(const ProtoMessage& reply, ERROR code) {
    if (code != error_success) LogError("{}:{}", reply.GetTypeName(), LogName(code));
    return code == error_success;
}

void ProtocolManager::Send(MessageId msgId, const ProtoMessage& message) {
    WebSocketManager::Instance().SendMsg(msgId, message);
}

bool ProtocolManager::Connected() const {
    return WebSocketManager::Instance().IsOpen();
}

bool ProtocolManager::IsUnderWay() const {
    // Covers the stages in turn: the lookup still running, the socket already open, or the socket
    // still connecting. It is therefore also true once connected, not just on the way there.
    return lookup.Running() || Connected() || WebSocketManager::Instance().IsConnecting();
}

void ProtocolManager::Close() {
    // UnInit goes ahead of the closing, unlike in `OnDestroy`, which only closes. `canReconnect`
    // is not written here.
    WebSocketManager::Instance().UnInit();
    WebSocketManager::Instance().Close();
}

void ProtocolManager::Reconnect() {
    WebSocketManager::Instance().ReConnect();
}

void ProtocolManager::SendProtoHeartbeatReq() {
    message_proto_heartbeat_req request;
    request.set_ack(true);
    Send(MSGID::proto_heartbeat_req, request);
}

void ProtocolManager::OnDestroy() {
    // A duplicate component is destroyed by the singleton base's `OnCreate` while the first one
    // lives on. Without this check its end would close the connection that the first one still
    // uses.
    if (IsTheInstance()) WebSocketManager::Instance().Close();
}

}  // namespace qb
