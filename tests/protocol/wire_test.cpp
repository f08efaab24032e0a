/*
 * Pins down the bytes that messages and frames have on the wire, and the text that enumerations
 * and messages have in the log. A table gives each message as protobuf text and as hex; one test
 * builds the message from the text, compares its serialized bytes, then parses the bytes back and
 * compares again. The remaining tests cover unknown fields, broken input, the id in front of a
 * frame and the shortened enumeration names. The messages of the table are created by type name
 * through protobuf's reflection, so a new row needs no code of its own.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "protoclient.pb.h"
#include "protocol/frame.h"
#include "protocol/messages.h"

namespace qb {
namespace {

// Reads numbers separated by spaces until none is left, so "08 01" gives two bytes and an empty
// text gives none. The spaces matter: "0801" would be read as one number and cut down to the
// single byte 01.
std::string Bytes(const std::string& hex) {
    std::string bytes;
    std::istringstream text(hex);
    for (int byte = 0; text >> std::hex >> byte;) bytes += static_cast<char>(byte);
    return bytes;
}

// Finds the type by its name in the schema, then has the prototype from the generated factory make
// an empty message. The caller owns the result.
std::unique_ptr<ProtoMessage> NewMessage(const std::string& name) {
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
    // A misspelt name in the table ends the test with the name in the message instead of passing a
    // null type on.
    if (!type) throw std::invalid_argument("no message is named " + name);
    return std::unique_ptr<ProtoMessage>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

// One message in two forms that must agree. The same type may have several rows, each for a
// different set of fields.
struct WireCase {
    const char* type;
    // In protobuf's text format; an empty text stands for a message with no field set.
    const char* fields;
    // Hex, in the exact order the serializer writes. A tag is the field number times 8 plus the
    // wire type, so 08 is field 1 as a varint and 12 is field 2 with a length. Varints carry 7
    // bits a byte, lowest first: B0 09 is 48 + 9 * 128 = 1200. A negative int32 is widened to 64
    // bits first, which is why -1 takes ten bytes.
    const char* bytes;
    // Other encodings that read as the same message, such as unpacked lists.
    std::vector<const char*> alsoReadFrom = {};
};

// clang-format off
const WireCase kWireCases[] = {
    {"message_null_param", "", ""},
    {"message_proto_heartbeat_req", "ack: true", "08 01"},
    {"message_proto_register_req", "check_code: 0x80000000", "08 80 80 80 80 08"},
    {"message_proto_login_req", "login_type: login_type_apple", "08 02"},
    {"message_proto_query_userinfo_ack", "logout_times: [1, 2]", "22 02 01 02", {"20 01 20 02"}},
    {"message_proto_login_main_ack", "uid: 0x8000000000000000", "10 80 80 80 80 80 80 80 80 80 01"},
    {"message_proto_user_data_ack", "feature {} cli_scatter_data {} handbook {} set_data {} title {}",
     "12 00 1A 00 52 00 5A 00 62 00"},
    {"message_proto_mail_del_req", "mailids: [1, 2]", "0A 02 01 02", {"08 01 08 02", "0A 01 01 08 02"}},
    {"message_proto_mail_recv_ack", "mailid: 5 item {}", "10 05 1A 00"},
    {"message_proto_currency_change_notify", "change: -5", "18 FB FF FF FF FF FF FF FF FF 01"},
    {"message_proto_level_up_notify", "level: 12", "10 0C"},
    {"message_proto_client_setting_rpt", "set_data {}", "0A 00"},
    {"message_proto_handbook_notify", "type: handbook_type_head id: 7", "08 02 10 07"},
    {"message_proto_wear_title_ack", "title_id: 3", "10 03"},
    {"message_proto_rank_lookup_ack", "entities: 'a' scores: 1", "2A 01 61 32 01 01", {"2A 01 61 30 01"}},
    {"message_proto_goto_new_day_notify", "cli_scatter_data {}", "1A 00"},
    {"mall_product_base", "prices: 1 awards {}", "3A 04 00 00 80 3F 5A 00", {"3D 00 00 80 3F 5A 00"}},
    {"message_proto_battle_pass_info_ack", "points: 1 ids: 2", "22 01 01 2A 01 02", {"20 01 28 02"}},
    {"message_proto_guide_id_rpt", "state: level_state_give_up", "08 03"},
    {"message_proto_guide_id_rpt", "state: level_state_give_up star1: 1 limit: 2", "08 03 50 01 70 02"},
    {"message_proto_error_code_notify", "error_code: 30", "08 1E"},
    {"message_proto_level_gift_award_req", "gift_id: 4", "08 04"},
    {"message_proto_level_gift_award_ack", "gift_id: 4 awards { itemid: 100002 count: 50 }",
     "08 04 12 06 08 A2 8D 06 10 32"},
    {"message_proto_wx_share_reward_ack", "awards { itemid: 100002 count: 50 }", "0A 06 08 A2 8D 06 10 32"},
    {"message_proto_level_gift_list_ack", "gifts { gift_id: 1 receive: true }", "0A 04 08 01 18 01"},

    {"level_info", "level: 1 star: 3 score: 1200", "08 01 10 03 18 B0 09"},
    {"client_set_data", "max_level: 5 levels { level: 1 star: 3 score: 1200 }", "10 05 1A 07 08 01 10 03 18 B0 09"},
    {"client_set_data", "max_level: -1 levels {}", "10 FF FF FF FF FF FF FF FF FF 01 1A 00"},
    {"client_scatter_data", "free_ads_days: 3 daily: true", "18 03 28 01", {"18 03 28 02"}},
    {"entity_feature", "uid: 10001 name: 'ab' level: 2 title_id: 7", "08 91 4E 12 02 61 62 18 02 50 07"},
    {"chat_message_base", "user_id: 7 type: 1", "18 07 A0 06 01"},
    {"chat_message_base", "user_id: 7 type: 0", "18 07"},
    {"battle_pass_data", "period_id: 2 cash: true cash_states: [1, 0, 1]", "08 02 10 01 1A 03 01 00 01",
     {"08 02 10 01 18 01 18 00 18 01"}},
    {"title_data", "cur_title_id: 3 version: 2", "08 03 50 02"},
    {"mail_base", "mailid: 1 item_data { item_id: 5 }", "08 01 4A 02 10 05"},
    {"mail_base", "mailid: 1 item_data {}", "08 01 4A 00"},
    {"handbook_data", "heads { id: 9 state: true }", "0A 04 08 09 10 01"},
    {"task_info", "base { task_id: 4 progress: 2 }", "0A 04 08 04 18 02", {"0A 02 08 04 0A 02 18 02"}},

    {"user_binary_data", "mailids: [1, 300]", "2A 03 01 AC 02", {"28 01 28 AC 02"}},
    {"user_binary_data", "cdkeys: ['ab', '']", "62 02 61 62 62 00"},
    {"user_binary_data", "level_gifts: [2, 5]", "7A 02 02 05"},
    {"user_binary_data", "set_data {}", "42 00"},
    {"user_binary_data", "entity_data { feature { uid: 7 } }", "0A 04 0A 02 08 07"},
    {"gate_state", "port: 8001 closed: true", "18 C1 3E 38 01"},
    {"daily_sign_data", "days: [1, 2, 3]", "12 03 01 02 03"},

    {"message_level_log", "field {}", "0A 00"},
    {"message_user_login_log", "field { uid: 5 } ip: 'a'", "0A 02 10 05 12 01 61"},
    {"message_level_opt_log", "star1: 1 limit: 30", "50 01 70 1E"},
    {"message_item_log", "change_count: -1", "28 FF FF FF FF FF FF FF FF FF 01"},
    {"message_speed_up_log", "tick_diff: -2", "20 FE FF FF FF FF FF FF FF FF 01"},
    {"public_log", "level: 0xFFFFFFFF", "28 FF FF FF FF 0F"},

    {"message_heartbeat", "ack: true tick: 1", "08 01 10 01"},
    {"message_heartbeat", "tick: 300", "10 AC 02"},
    {"message_service_base", "type: 1 id: 2 name: 'g'", "10 01 18 02 22 01 67"},
    {"message_reg_service", "listens [{}, {}]", "22 00 22 00"},
    {"message_reg_service", "connecters: [1, 300]", "2A 03 01 AC 02", {"28 01 28 AC 02"}},
    {"message_reg_service", "connecters: [1, 300, 1, 300]", "2A 06 01 AC 02 01 AC 02",
     {"2A 03 01 AC 02 28 01 28 AC 02"}},
    {"message_gateway_user_notify", "add: true client_port: 8001", "08 01 20 C1 3E"},
    {"message_gateway_proxy", "gate_id: -1", "08 FF FF FF FF FF FF FF FF FF 01"},
    {"message_gateway_proxy", R"(data: '\1\2\3')", "1A 03 01 02 03"},
    {"message_main_state_notify", "states {}", "0A 00", {"0A 00 0A 00"}},
    {"message_main_load_user_feature_data_ack", "logout_times: [1, 2]", "22 02 01 02", {"20 01 20 02"}},
    {"message_main_load_user_feature_data_ack", "error_code: error_account_freeze", "08 19"},
    {"message_main_save_user_data_notify", "dbid: 7 offline: true", "08 07 10 01"},
    {"message_main_save_user_data_notify", "feature {}", "2A 00"},
    {"load_command", "uniqueid: 1 command: 'a'", "08 01 12 01 61"},
    {"message_proto_load_command_ack", "userid: 9 user_commands { uniqueid: 1 command: 'a' } account: 'b'",
     "08 09 12 05 08 01 12 01 61 1A 01 62"},
    {"message_proto_load_command_ack", "account_commands [{}, {}]", "22 00 22 00"},
    {"message_proto_freeze_user_notify", "sec: 0xFFFFFFFF", "18 FF FF FF FF 0F"},
    {"message_proto_account_trans_notify", "type: account_trans_type_delete", "18 02"},
    {"message_proto_rank_update_score", "userid: 1 type: rank_type_pvp incr: true score: 10",
     "08 01 10 03 18 01 20 0A"},
    {"message_proto_rank_update_entity", "type: update_entity_type_explore", "08 01"},
    {"message_proto_chat_ban_control", "sec: -1", "10 FF FF FF FF FF FF FF FF FF 01"},
    {"message_proto_arena_check_init_ack", "init: true rank_init: true", "08 01 20 01"},
    {"message_proto_purchase_to_user_req", "quantity: 1 ios: true", "28 01 38 01"},
    {"message_proto_wx_gift_notify", "awards { itemid: 5 count: 2 }", "1A 04 08 05 10 02"},
    {"message_proto_wx_gift_notify", "awards [{}, {}]", "1A 00 1A 00"},
    {"message_check_maskword_ack", "error_code: error_string_illegality mask_word: 'x'", "08 06 12 01 78"},
};
// clang-format on

TEST(Wire, KnownBytesMatchInBothDirections) {
    for (const WireCase& row : kWireCases) {
        SCOPED_TRACE(std::string(row.type) + " " + row.fields);
        const auto built = NewMessage(row.type);
        // Fails on a misspelt field or value in the row. As an ASSERT, it ends the whole test, so
        // the rows after it are not tried.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(row.fields, built.get()));
        // Byte for byte, so a changed field number, a changed type or a list that is no longer
        // packed shows up here even if parsing would still work.
        EXPECT_EQ(built->SerializeAsString(), Bytes(row.bytes));

        // The row's own bytes join the alternatives, so each encoding goes through the same parse.
        // The alternatives are for reading; the serializer is held to the row's bytes alone.
        std::vector<const char*> inputs = row.alsoReadFrom;
        inputs.push_back(row.bytes);
        for (const char* input : inputs) {
            // A new message for each input keeps the fields of one parse out of the next
            // comparison.
            const auto parsed = NewMessage(row.type);
            ASSERT_TRUE(ParseMessage(Bytes(input), *parsed));
            // Compared as text, so that a mismatch prints both messages in readable form.
            EXPECT_EQ(parsed->DebugString(), built->DebugString());
        }
    }
}

TEST(Wire, UnknownFieldsTravelOnAndCountInEquality) {
    entity_feature known;
    entity_feature extended;
    ASSERT_TRUE(ParseMessage(Bytes("18 02 50 07"), known));
    // The same fields as above with 28 01 between them: field 5 with the value 1, which
    // entity_feature does not know.
    ASSERT_TRUE(ParseMessage(Bytes("18 02 28 01 50 07"), extended));

    // The unknown field is kept but moves behind the known ones, so a message that passes through
    // is not always byte for byte what came in.
    EXPECT_EQ(extended.SerializeAsString(), Bytes("18 02 50 07 28 01"));
    EXPECT_FALSE(MessagesEqual(known, extended));
    EXPECT_TRUE(MessagesEqual(extended, entity_feature(extended)));
    // Equal messages must have equal hashes, or a hashed container would miss them.
    EXPECT_EQ(MessageHash(extended), MessageHash(entity_feature(extended)));
    // Both are empty and have the same bytes, so the type itself has to count in the comparison.
    EXPECT_FALSE(MessagesEqual(head_handbook(), head_frame_handbook()));
}

TEST(Wire, BrokenBytesFailAndLeaveNothingBehind) {
    // In turn: a string that claims 5 bytes and has 1, a tag without its value, a name that is not
    // UTF-8, and a tag with wire type 7, which does not exist. Each starts with a valid uid of 1,
    // so a uid of 0 afterwards shows that the half-read message was cleared.
    for (const char* hex : {"08 01 12 05 61", "08 01 18", "08 01 12 01 FF", "08 01 0F"}) {
        entity_feature feature;
        EXPECT_FALSE(ParseMessage(Bytes(hex), feature)) << hex;
        EXPECT_EQ(feature.uid(), 0U) << hex;
    }
}

TEST(Wire, FramesPutTheIdFirst) {
    message_proto_heartbeat_req heartbeat;
    heartbeat.set_ack(true);
    // The id goes low byte first: 19 27 is 0x2719, or 10009. The body follows at once, with no
    // length in between.
    EXPECT_EQ(WriteFrame(MSGID::proto_heartbeat_req, heartbeat), Bytes("19 27 08 01"));
    // An empty message adds nothing, so the frame is the id alone.
    EXPECT_EQ(WriteFrame(MSGID::proto_user_data_req, message_null_param()), Bytes("1C 27"));
    EXPECT_EQ(WriteFrame(MSGID::proto_level_gift_list_req, message_proto_level_gift_list_req()),
              Bytes("74 2B"));
    message_proto_level_gift_award_req gift;
    gift.set_gift_id(4);
    EXPECT_EQ(WriteFrame(MSGID::proto_level_gift_award_req, gift), Bytes("76 2B 08 04"));

    // 60 EA is 0xEA60, or 60000. Such an id needs all 16 bits; read as a signed number it would be
    // -5536. The body 08 is a tag without a value, which shows that a frame is split without
    // parsing its body.
    const std::string bytes = Bytes("60 EA 08");
    const auto frame = ReadFrame(bytes);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->id, MSGID::proto_test_ack);
    EXPECT_EQ(frame->body, Bytes("08"));
    // One byte is too short for an id, so there is no frame at all.
    EXPECT_FALSE(ReadFrame(Bytes("60")));
}

TEST(LogText, NamesDropTheirPrefix) {
    EXPECT_EQ(LogName(error_account_freeze), "AccountFreeze");
    EXPECT_EQ(LogName(level_state_pre_win), "PreWin");
    EXPECT_EQ(LogName(lang_func_type_Map), "Map");
    // This name keeps its first word, unlike the ones above, so the part to drop depends on the
    // enumeration and is not simply everything up to the first underscore.
    EXPECT_EQ(LogName(global_random_limit), "GlobalRandomLimit");
    EXPECT_EQ(LogName(MSGID::msgid_null), "Null");
    EXPECT_EQ(LogName(MSGID::proto_register_req), "ProtoRegisterReq");
    EXPECT_EQ(LogName(item_quality_white_percent), "WhitePercent");
    // A number without a name in the schema is logged as its digits.
    EXPECT_EQ(LogName(static_cast<ERROR>(30)), "30");

    client_set_data progress;
    progress.set_max_level(5);
    // Fields that are not set are left out, and the names are in protobuf's JSON style, max_level
    // becoming maxLevel.
    EXPECT_EQ(ToJson(progress), R"({"maxLevel":5})");
}

TEST(LogText, NoTwoNumbersOfAnEnumerationShareAName) {
    // The id enumeration lives in its own schema file, so it is put in by hand; the others come
    // from the file that declares ERROR.
    std::vector<const google::protobuf::EnumDescriptor*> types{MSGID::MSGID_descriptor()};
    const auto& shared = *ERROR_descriptor()->file();
    for (int i = 0; i < shared.enum_type_count(); ++i) types.push_back(shared.enum_type(i));
    // The ids and 31 shared enumerations. A new enumeration in that file has to raise this number.
    ASSERT_EQ(types.size(), 32U);

    for (const auto* type : types) {
        std::map<std::string, int> numbers;
        for (int i = 0; i < type->value_count(); ++i) {
            const int number = type->value(i)->number();
            const std::string name = LogName(*type, number);
            EXPECT_FALSE(name.empty()) << type->value(i)->name();
            // emplace keeps the first number stored under a name and returns it, so a second
            // number with the same name fails here. Two schema names for one number pass, since
            // the numbers are equal.
            EXPECT_EQ(numbers.emplace(name, number).first->second, number) << name << " in " << type->name();
        }
    }
}

}  // namespace
}  // namespace qb
