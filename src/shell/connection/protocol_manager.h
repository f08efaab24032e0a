/*
 * Declares the one component through which the game talks to its servers. Incoming bodies go from
 * `HandleNetMsg` through a table of handlers by message id, and outgoing requests leave through
 * `Send`. Logging in uses two gateways one after the other, the login gateway and then the game
 * gateway, and the addresses, the lookup routine and the assigned game service are kept here
 * between the steps. The table is filled on the component's first frame, so messages can be
 * dispatched only after that.
 */
#pragma once

#include <functional>
#include <span>
#include <unordered_map>

#include "protoclient.pb.h"
#include "protocol/frame.h"
#include "shell/common/zorva_singleton.h"

namespace qb {

// A declaration is enough, as the level report is only passed by reference here.
struct LevelReport;

// Which gateway the connection leads to.
enum class ServerType { LoginGateService, GateService };

// The protocol's hub: it dispatches what arrives, runs the login chain, and has a sender for each request.
// A message sent while not `Connected` is dropped.
class ProtocolManager : public ZorvaSingleton<ProtocolManager> {
public:
    // The body is good only during the call.
    using MsgHandleDelegate = std::function<void(std::string_view body)>;

    // --- Connection and dispatch

    void Init();
    // An id keeps its first handler.
    void Register(MessageId msgId, MsgHandleDelegate handle);
    // Runs the handler before returning, so the body has to stay valid just that long. An unknown
    // id is logged, not thrown.
    void HandleNetMsg(MessageId msgId, std::string_view body);
    // Returns nothing, so a caller that must know whether a message can go out has to ask
    // `Connected` first.
    void Send(MessageId msgId, const ProtoMessage& message);
    // Tells only that the socket is open, not which gateway it leads to or how far the login has
    // come.
    bool Connected() const;
    // A lookup or a connection is on its way.
    bool IsUnderWay() const;
    // Drops the connection and forbids reconnecting.
    void Close();
    // Hands over to the WebSocketManager and does not itself look at `canReconnect`.
    void Reconnect();
    // Sends a request whose only field set is `ack`, as true.
    void SendProtoHeartbeatReq();

    bool canReconnect = false;
    // Starts at the login gateway, the first of the two that the chain visits.
    ServerType ServiceType = ServerType::LoginGateService;

    // --- The login chain, in its order. Each reply starts the next step.

    void GetLoginAddress(const std::string& ip, int port);
    // The port is an int, while a GatewayAddress holds a long long; once `IsSound` is true it is
    // at most 65535 and fits.
    void SetLoginGate(const std::string& ip, int port);
    void SendProtoRegisterLoginGateReq();
    // The general form, with all four values. The forms after it fix the kind of login and take
    // just the values that kind needs.
    void SendProtoLoginReq(LOGIN_TYPE loginType, const std::string& account, const std::string& password,
                           const std::string& param);
    void SendProtoLoginGuest(const std::string& account);
    void SendProtoLoginDebug(const std::string& account, const std::string& password);
    void SendProtoLoginApple(const std::string& param);
    void SendProtoLoginGoogle(const std::string& param);
    void SendProtoLoginFacebook(const std::string& param);
    // Takes an account, as the guest login does, where the other outside providers take a `param`.
    void SendProtoLoginTapTap(const std::string& account);
    void SendProtoLoginWX(const std::string& param);
    // The second gateway's address, which has fields of its own, apart from those of
    // `SetLoginGate`.
    void SetGate(const std::string& ip, int port);
    // Unlike the registration at the login gateway, this one needs the account.
    void SendProtoRegisterGateReq(const std::string& account);
    void SendProtoQueryUserInfoReq(const std::string& account);
    void SendProtoLoginMainReq(const std::string& account, const std::string& username, std::uint64_t userid,
                               int job, int sex);
    void SendProtoUserDataReq();

    // --- Progress, awards and the account

    void SendProtoClientSettingRpt();
    void SendProtoGuideIdRpt(LEVEL_STATE state, const std::string& consume, const LevelReport& level);
    void SendProtoSevenDailyAwardReq(bool video);
    void SendProtoCdkeyExchangeReq(const std::string& cdkey);
    void SendProtoDeleteAccountReq();
    void SendProtoBindAccountReq(const std::string& toAccount);
    void SendProtoChangeNameReq(const std::string& name);
    void SendProtoChangeHeadReq(int headId, int headFrameId);
    void SendProtoWearTitleReq(int titleId);
    void SendProtoTitleLookupRpt(int titleId);
    void SendProtoHandbookLookupRpt(HANDBOOK_TYPE type, int param);
    void SendProtoTaskSubmitReq(int taskId);
    void SendProtoGmCommandReq(const std::string& command);
    void SendProtoClientSpeedUpRpt(std::int64_t clientServerTime, std::int64_t clientTick,
                                   std::int64_t tickDiff, std::int64_t newTickDiff);
    // Neither request has a message id, so nothing goes out.
    static void SendProtoLevelUpReq() {}
    static void SendProtoActivityListReq() {}

    // --- Mail, chat and rankings

    void SendProtoMailListReq();
    void SendProtoMailReadReq(std::uint64_t mailId);
    void SendProtoMailRecvReq(std::uint64_t mailId);
    void SendProtoMailDelReq(std::uint64_t mailId);
    // For several mails at once. The span does not own the ids, so the caller's array must live
    // until the call returns.
    void SendProtoMailDelReq(std::span<const std::uint64_t> mails);
    void SendProtoChatEnterChannelReq(int channelId);
    void SendProtoChatMessageListReq(std::uint64_t minMsgId);
    void SendProtoChatSendMessageReq(const std::string& content);
    void SendProtoChatLeaveFocusRpt();
    void SendProtoRankLookupReq(RANK_TYPE rankType, int minRank, int maxRank, int levelStep);
    void SendProtoRankLookupSelfReq(RANK_TYPE rankType, int levelStep, int seasonId);

    // --- Items, shop and gifts

    void SendProtoItemUseReq(int itemId, std::uint64_t itemUid, std::uint32_t useCount);
    void SendProtoPackageExtendReq(PACKAGE_TYPE type);
    void SendProtoMallProductInfoReq(int groupId);
    void SendProtoMallBuyReq(int groupId, int productId);
    void SendProtoMallExchangeInfoReq(EXCHANGE_MALL_GROUP groupId);
    // The group is a plain number here, although the matching info request takes the enumeration.
    void SendProtoMallExchangeReq(int groupId, int itemId);
    void SendProtoFirstPurchaseInfoReq();
    void SendProtoBattlePassInfoReq();
    void SendProtoBattlePassReceiveReq(int index, bool cash);
    void SendProtoBattlePassBuyPointReq(int point);
    void SendProtoDailySignReq();
    void SendProtoDailySignReceiveReq(bool video);
    void SendProtoWxShareRewardReq();
    void SendProtoLevelGiftListReq();
    void SendProtoLevelGiftAwardReq(int giftId);

private:
    // Until this has run, the table holds no built-in handler. An id that other code registers
    // earlier keeps that handler, and the built-in one is refused with an error in the log.
    void OnFirstFrame() override { Init(); }
    // Must tell the true instance from a duplicate, since both share the one connection.
    void OnDestroy() override;

    // Private, so code outside the class registers through `Register` and parses the body itself.
    template <class Message>
    void RegisterParsed(MessageId msgId, void (ProtocolManager::*handle)(const Message&));
    void RegisterUnusedReplies();
    // Logs any code but success as an error, under the reply's name.
    static bool Succeeded(const ProtoMessage& reply, ERROR code);
    // A template because each reply type has its own `error_code()`, which the common message base
    // does not offer. The result is dropped, as these replies have nothing to carry on with.
    static void LogIfFailed(const auto& reply) { Succeeded(reply, reply.error_code()); }

    // Takes the text by value, since a routine can still be running after the caller's string is
    // gone.
    Routine GetRequest(std::string uri);
    void OnLookupReply(std::string_view reply);
    void LogInAtLoginGateway(const std::string& assignedAccount);
    void LogInAtGameGateway();

    // The handlers from here on get a message that is a local of the registered closure. It is
    // gone when they return, so whatever must last has to be copied out.
    void OnProtoRegisterAck(const message_proto_register_ack& reply);
    void OnProtoLoginAck(const message_proto_login_ack& reply);
    void OnProtoQueryUserinfoAck(const message_proto_query_userinfo_ack& reply);
    void OnProtoLoginMainAck(const message_proto_login_main_ack& reply);
    void OnProtoUserDataAck(const message_proto_user_data_ack& reply);
    void OnProtoHeartbeatAck(const message_proto_heartbeat_ack& reply);
    void OnProtoErrorCodeNotify(const message_proto_error_code_notify& push);

    void OnProtoChangeNameAck(const message_proto_change_name_ack& reply);
    void OnProtoGotoNewDayNotify(const message_proto_goto_new_day_notify& push);
    void OnProtoDeleteAccountAck(const message_proto_delete_account_ack& reply);
    void OnProtoSevenDailyAwardAck(const message_proto_seven_daily_award_ack& reply);
    void OnProtoCdkeyExchangeAck(const message_proto_cdkey_exchange_ack& reply);

    // The features that have no screen: some log an error, most only have to parse, three are not even read.
    void OnProtoAddMailAck(const message_proto_add_mail_ack& reply) { LogIfFailed(reply); }
    void OnProtoMailReadAck(const message_proto_mail_read_ack& reply) { LogIfFailed(reply); }
    void OnProtoMailRecvAck(const message_proto_mail_recv_ack& reply) { LogIfFailed(reply); }
    void OnProtoMailDelAck(const message_proto_mail_del_ack& reply) { LogIfFailed(reply); }
    void OnProtoWearTitleAck(const message_proto_wear_title_ack& reply) { LogIfFailed(reply); }
    void OnProtoRankLookupAck(const message_proto_rank_lookup_ack& reply) { LogIfFailed(reply); }
    // An empty handler still does a job: its registration has the body parsed, so a malformed one
    // is logged, and its id does not count as unknown.
    void OnProtoGameNoticeNotify(const message_proto_game_notice_notify&) {}
    void OnProtoItemUseAck(const message_proto_item_use_ack&) {}
    void OnProtoHandbookNotify(const message_proto_handbook_notify&) {}
    void OnProtoTitleNotify(const message_proto_title_notify&) {}
    void OnProtoPackageExtendAck(const message_proto_package_extend_ack&) {}
    void OnProtoChangeHeadAck(const message_proto_change_head_ack&) {}
    void OnProtoMallProductInfoAck(const message_proto_mall_product_info_ack&) {}
    void OnProtoMallBuyAck(const message_proto_mall_buy_ack&) {}
    void OnProtoMallExchangeInfoAck(const message_proto_mall_exchange_info_ack&) {}
    void OnProtoMallExchangeAck(const message_proto_mall_exchange_ack&) {}
    void OnProtoBattlePassInfoAck(const message_proto_battle_pass_info_ack&) {}
    void OnProtoBattlePassReceiveAck(const message_proto_battle_pass_receive_ack&) {}
    void OnProtoBattlePassBuyPointAck(const message_proto_battle_pass_buy_point_ack&) {}
    void OnProtoFirstPurchaseInfoAck(const message_proto_first_purchase_info_ack&) {}
    void OnProtoDailySignAck(const message_proto_daily_sign_ack&) {}
    void OnProtoDailySignReceiveAck(const message_proto_daily_sign_receive_ack&) {}
    void OnProtoWxShareRewardAck(const message_proto_wx_share_reward_ack&) {}
    void OnProtoLevelGiftListAck(const message_proto_level_gift_list_ack&) {}
    void OnProtoLevelGiftAwardAck(const message_proto_level_gift_award_ack&) {}
    void OnProtoTaskNotify(const message_proto_task_notify&) {}
    void OnProtoChatEnterChannelAck(const message_proto_chat_enter_channel_ack&) {}
    void OnProtoChatMessageListAck(const message_proto_chat_message_list_ack&) {}
    void OnProtoChatSendMessageAck(const message_proto_chat_send_message_ack&) {}
    void OnProtoChatMessageNotify(const message_proto_chat_message_notify&) {}
    void OnProtoMailListAck(const message_proto_mail_list_ack&) {}
    void OnProtoRankLookupSelfAck(const message_proto_rank_lookup_self_ack&) {}
    void OnProtoPurchaseNotify(const message_proto_purchase_notify&) {}
    // Its reply has no id either, so it is in no table and never runs.
    void OnProtoActivityListAck(const message_proto_activity_list_ack&) {}
    // This and the next two fit MsgHandleDelegate as they are: being static and taking the raw
    // body, they need neither an object nor a parsed type.
    static void OnProtoBindAccountAck(std::string_view) {}
    static void OnProtoItemPackageNotify(std::string_view) {}
    static void OnProtoTestAck(std::string_view) {}

    // A chain that cannot go on starts again later, as after a give-up.
    static void GiveUp();

    // One handler per id, put in by `Register`. The closures made by `RegisterParsed` point back
    // to this object, so the table must not be copied to or outlive it.
    std::unordered_map<MessageId, MsgHandleDelegate> keyValuePairs;
    // Lets `IsUnderWay` see a lookup that is still running, at a time when there is no socket yet
    // to ask.
    RoutineHandle lookup;
    // The two gateways have separate addresses, so setting one need not overwrite the other.
    std::string LoginGateIp, GateIp;
    // 0 stands for no port yet; `GatewayAddress::IsSound` refuses that value as well.
    int LoginGatePort = 0, GatePort = 0;
    // The game service that the login reply named.
    std::uint32_t MainType = 0;
    // Belongs with `MainType`: the two together name the service, so they should change together.
    std::uint32_t MainId = 0;
};

}  // namespace qb
