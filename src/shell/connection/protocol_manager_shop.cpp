/*
 * Sends the requests for items, the malls, the battle pass, daily signing and gifts. Each method
 * builds one message and hands it to Send with the matching id; no price, stock or balance is
 * checked here and no local state changes. Requests without parameters send an empty message, so
 * the id alone says what is wanted.
 */
#include "shell/connection/protocol_manager.h"

namespace qb {

// The count is unsigned, so a negative int passed by a caller wraps: -1 arrives as 4294967295.
void ProtocolManager::SendProtoItemUseReq(int itemId, std::uint64_t itemUid, std::uint32_t useCount) {
    message_proto_item_use_req request;
    request.set_item_id(itemId);
    request.set_item_uid(itemUid);
    request.set_use_count(useCount);
    Send(MSGID::proto_item_use_req, request);
}

void ProtocolManager::SendProtoPackageExtendReq(PACKAGE_TYPE type) {
    message_proto_package_extend_req request;
    request.set_type(type);
    Send(MSGID::proto_package_extend_req, request);
}

void ProtocolManager::SendProtoMallProductInfoReq(int groupId) {
    message_proto_mall_product_info_req request;
    request.set_group(groupId);
    Send(MSGID::proto_mall_product_info_req, request);
}

void ProtocolManager::SendProtoMallBuyReq(int groupId, int productId) {
    message_proto_mall_buy_req request;
    request.set_group(groupId);
    request.set_id(productId);
    Send(MSGID::proto_mall_buy_req, request);
}

// The group is an enum here but a plain int in SendProtoMallExchangeReq, where the parameter type
// does not restrict it to known groups.
void ProtocolManager::SendProtoMallExchangeInfoReq(EXCHANGE_MALL_GROUP groupId) {
    message_proto_mall_exchange_info_req request;
    request.set_group(groupId);
    Send(MSGID::proto_mall_exchange_info_req, request);
}

void ProtocolManager::SendProtoMallExchangeReq(int groupId, int itemId) {
    message_proto_mall_exchange_req request;
    request.set_group(groupId);
    request.set_id(itemId);
    // One exchange per request; a caller that wants three must call three times.
    request.set_num(1);
    Send(MSGID::proto_mall_exchange_req, request);
}

void ProtocolManager::SendProtoFirstPurchaseInfoReq() {
    Send(MSGID::proto_first_purchase_info_req, message_proto_first_purchase_info_req());
}

void ProtocolManager::SendProtoBattlePassInfoReq() {
    Send(MSGID::proto_battle_pass_info_req, message_proto_battle_pass_info_req());
}

// The index is sent as given, with no shift between counting from 0 and from 1.
void ProtocolManager::SendProtoBattlePassReceiveReq(int index, bool cash) {
    message_proto_battle_pass_receive_req request;
    request.set_award_index(index);
    request.set_cash(cash);
    Send(MSGID::proto_battle_pass_receive_req, request);
}

void ProtocolManager::SendProtoBattlePassBuyPointReq(int point) {
    message_proto_battle_pass_buy_point_req request;
    request.set_point(point);
    Send(MSGID::proto_battle_pass_buy_point_req, request);
}

void ProtocolManager::SendProtoDailySignReq() {
    Send(MSGID::proto_daily_sign_req, message_proto_daily_sign_req());
}

void ProtocolManager::SendProtoDailySignReceiveReq(bool video) {
    message_proto_daily_sign_receive_req request;
    request.set_video(video);
    Send(MSGID::proto_daily_sign_receive_req, request);
}

void ProtocolManager::SendProtoWxShareRewardReq() {
    Send(MSGID::proto_wx_share_reward_req, message_proto_wx_share_reward_req());
}

void ProtocolManager::SendProtoLevelGiftListReq() {
    Send(MSGID::proto_level_gift_list_req, message_proto_level_gift_list_req());
}

void ProtocolManager::SendProtoLevelGiftAwardReq(int giftId) {
    message_proto_level_gift_award_req request;
    request.set_gift_id(giftId);
    Send(MSGID::proto_level_gift_award_req, request);
}

}  // namespace qb
