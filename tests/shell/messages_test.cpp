#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "protocol/link/shell_link.h"
#include "shell/shell_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Messages : public ShellTest {
protected:
    // The order matters: the screens that TakeNews reads exist once the game scene is loaded, and
    // it throws if there are none. Taking the news here throws away what the login itself told the
    // screens, so a test sees just its own. A failed ASSERT in the first two calls ends that call
    // but not this constructor.
    Messages() {
        LaunchAndLogIn();
        PressPlay();
        TakeNews();
    }

    // The one frame that `send` sends, as its id and the fields of the class that the id names.
    std::string Describe(const std::function<void()>& send) {
        // Frames of the login, or of an earlier case, would otherwise count toward the one that is
        // expected.
        Peer().received.clear();
        send();
        // Covers a sender that sent nothing as well as one that sent several frames.
        if (Peer().received.size() != 1) return "not one frame";
        // The frame is dereferenced unchecked, so the sender must have produced a readable one.
        const Frame frame = *ReadFrame(Peer().received[0]);
        // Any message class of the generated file leads to its descriptor, and this one serves.
        // The class name is the id's own name behind a prefix: proto_cdkey_exchange_req gives
        // message_proto_cdkey_exchange_req. An id without such a class gives null here, so senders
        // under test need one.
        const auto* type = message_null_param::descriptor()->file()->FindMessageTypeByName(
            "message_" + MSGID::MSGID_Name(frame.id));
        // The factory keeps the prototype, while New makes a fresh message that the caller must
        // delete, hence the unique_ptr.
        const std::unique_ptr<ProtoMessage> message(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
        EXPECT_TRUE(ParseMessage(frame.body, *message));
        // Fields that are not set print as nothing, so a message without any leaves the id and a
        // trailing space, as in "10024 ".
        return std::to_string(frame.id) + " " + message->ShortDebugString();
    }
};

TEST_F(Messages, SendersFillTheirFields) {
    ProtocolManager& p = ProtocolManager::Instance();
    ShellLink& link = *Scene::FindFirst<ShellLink>();
    // Out of order on purpose of the check: the expected text has 3, 1, 2 again, so sorting on the
    // way would fail it.
    const std::vector<std::uint64_t> mails = {3, 1, 2};
    // All eight numbers differ, so two fields that change places show up in the expected text.
    const LevelReport level{12, 2, 900, 100, 200, 300, 1, 60};
    // The lambdas capture by reference and run later, in the loop below, while the locals they use
    // are still alive. The 77 and the 9 in the expected texts are not arguments of the senders;
    // they come from the login that the fixture played.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { link.SendProtoClientSettingRpt(); }, "11029 set_data { max_level: 9 }"},
        {[&] { link.SendProtoGuideIdRpt(level_state_win, "x", level); },
         "10026 state: level_state_win level: 12 star: 2 score: 900 consume: \"x\" star1: 100 star2: 200 "
         "star3: 300 limit_type: 1 limit: 60"},
        {[&] { link.SendProtoSevenDailyAwardReq(true); }, "11128 video: true"},
        {[&] { link.SendProtoCdkeyExchangeReq("A"); }, "31101 cdkey: \"A\""},
        {[&] { link.SendProtoDeleteAccountReq(); }, "10024 "},
        {[&] { p.SendProtoMailDelReq(mails); }, "31009 mailids: 3 mailids: 1 mailids: 2 userid: 77"},
        {[&] { p.SendProtoMailDelReq(4); }, "31009 mailids: 4 userid: 77"},
        {[&] { p.SendProtoMailRecvReq(4); }, "31007 mailid: 4 userid: 77"},
        {[&] { p.SendProtoChatSendMessageReq("hi"); }, "12525 message { content: \"hi\" user_id: 77 }"},
        {[&] { p.SendProtoRankLookupReq(rank_type_pvp, 1, 2, 3); },
         "31203 type: rank_type_pvp min: 1 max: 2 level_step: 3"},
        {[&] { p.SendProtoRankLookupSelfReq(rank_type_default, 1, 2); },
         "31205 userid: 77 level_step: 1 season_id: 2"},
        {[&] { p.SendProtoMallExchangeReq(2, 3); }, "11046 group: 2 id: 3 num: 1"},
        {[&] { p.SendProtoBattlePassReceiveReq(2, true); }, "11050 cash: true award_index: 2"},
        {[&] { p.SendProtoItemUseReq(1, 2, 3); }, "11017 item_id: 1 item_uid: 2 use_count: 3"},
    };
    // EXPECT lets the remaining cases run after one has failed.
    for (const auto& [send, expected] : cases) EXPECT_EQ(Describe(send), expected);
}

TEST_F(Messages, FortyEightIdsHaveAHandlerAndTakeAnEmptyBody) {
    const auto& ids = *MSGID::MSGID_descriptor();
    for (int i = 0; i < ids.value_count(); ++i) {
        // An empty body is a valid protobuf message with every field at its default, so a handler
        // has to cope with nothing being set.
        ProtocolManager::Instance().HandleNetMsg(static_cast<MessageId>(ids.value(i)->number()), "");
    }
    // An id without a handler logs one such line, so the difference is the number of ids that have
    // one. Adding or removing a handler changes the 48.
    EXPECT_EQ(ids.value_count() - world.log.Count("unknow msgId:"), 48);
    // Handlers may complain about an empty message in these ways; any other error text fails the
    // test.
    EXPECT_THAT(TakeErrors(),
                testing::Each(testing::ContainsRegex("unknow msgId|refused the gateway|_notify:Success")));

    // A second registration for an id is refused with an error and the first handler stays. If the
    // new one took over, the call below would reach FAIL.
    ProtocolManager::Instance().Register(MSGID::proto_test_ack, [](std::string_view) { FAIL(); });
    ProtocolManager::Instance().HandleNetMsg(MSGID::proto_test_ack, "");
    EXPECT_THAT(TakeErrors(), ElementsAre("msgId:ProtoTestAck is register ..."));
}

TEST_F(Messages, BadFramesAreLoggedAndTheConnectionStays) {
    // The first two bytes are the id, low byte first: 1F 27 is 0x271F, or 10015, and FF FF is
    // 65535. The last frame has id 0x271D and a body whose byte 5A opens a field with a length,
    // 7F, of 127 bytes that do not follow, so parsing fails. The strings end at their first zero
    // byte, so no frame here can contain one.
    for (const char* bytes : {"", "\x1D", "\x1F\x27", "\xFF\xFF", "\x1D\x27\x5A\x7F"})
        Peer().SendBinary(bytes);
    // Has a full id, 0x2729, but comes as text. The list below has five errors for the five binary
    // frames and none for this one.
    Peer().SendText("\x29\x27");
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too short"), HasSubstr("too short"),
                                          "unknow msgId:ProtoCurrencyNotify", "unknow msgId:65535",
                                          HasSubstr("message_proto_user_data_ack: dropped")));
    EXPECT_TRUE(ProtocolManager::Instance().Connected());
    // The level from the login is still there, so the message that failed to parse did not
    // overwrite the records.
    EXPECT_EQ(Main::Instance->SetData.max_level(), 9);
    EXPECT_FALSE(world.device.IsQuitRequested());
}

TEST_F(Messages, AwardsAndCodesReachTheirScreensEvenWhenHidden) {
    // An inactive object is skipped by ordinary searches, so this shows that the replies still
    // reach the listeners on it.
    Scene::Find("Screens")->SetActive(false);
    // A refused award must leave the flag alone and tell the screens nothing, which the three
    // entries expected below confirm.
    Reply(MSGID::proto_seven_daily_award_ack, Failure<message_proto_seven_daily_award_ack>());
    EXPECT_FALSE(Main::Instance->ScatterData.daily());

    message_proto_seven_daily_award_ack award;
    award.set_video(true);
    award.set_count(3);
    Reply(MSGID::proto_seven_daily_award_ack, award);
    Reply(MSGID::proto_cdkey_exchange_ack, Failure<message_proto_cdkey_exchange_ack>());
    // A message with no error code set counts as success.
    Reply(MSGID::proto_cdkey_exchange_ack, message_proto_cdkey_exchange_ack());
    EXPECT_THAT(TakeNews(), ElementsAre("double award", "bad code", "good code"));
    // The two free days come from the login, so the award changed its own two fields and kept the
    // rest.
    EXPECT_EQ(ToJson(Main::Instance->ScatterData), R"({"freeAdsDays":2,"dailyCount":3,"daily":true})");
}

TEST_F(Messages, ANewDayReplacesTheFlagsWhole) {
    message_proto_goto_new_day_notify newDay;
    newDay.mutable_cli_scatter_data()->set_daily_count(1);
    Reply(MSGID::proto_goto_new_day_notify, newDay);
    // The login had set freeAdsDays to 2 and the notification does not mention it. Its absence
    // here shows that the record is replaced and not merged.
    EXPECT_EQ(ToJson(Main::Instance->ScatterData), R"({"dailyCount":1})");
    EXPECT_THAT(TakeNews(), ElementsAre("free ads"));
}

TEST_F(Messages, AFailedRequestChangesNothing) {
    auto rename = Failure<message_proto_change_name_ack>(error_username_illegality);
    // The refused reply carries the new name too, so a handler that ignored the error code would
    // be caught by the check on Username.
    rename.set_name("Pip");
    Reply(MSGID::proto_change_name_ack, rename);
    Reply(MSGID::proto_mail_read_ack, Failure<message_proto_mail_read_ack>(error_fail));
    Reply(MSGID::proto_delete_account_ack, Failure<message_proto_delete_account_ack>(error_fail));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("message_proto_change_name_ack:UsernameIllegality",
                            "message_proto_mail_read_ack:Fail", "message_proto_delete_account_ack:Fail"));
    EXPECT_EQ(Main::Instance->Username, kAccount);
    EXPECT_TRUE(Settings().HasKey("GuestLoginAccount"));
    EXPECT_FALSE(world.device.IsQuitRequested());

    // The same message without its error code now takes effect, so the code alone made the
    // difference.
    rename.clear_error_code();
    Reply(MSGID::proto_change_name_ack, rename);
    EXPECT_EQ(Main::Instance->Username, "Pip");
}

TEST_F(Messages, ADeletedAccountWipesTheStoreAndQuits) {
    Reply(MSGID::proto_delete_account_ack, message_proto_delete_account_ack());
    // Looks at what was saved, not just at the values in memory, so the wipe has to have been
    // written out.
    EXPECT_THAT(world.settings.Saved(), IsEmpty());
    EXPECT_TRUE(world.device.IsQuitRequested());
}

}  // namespace
}  // namespace qb
