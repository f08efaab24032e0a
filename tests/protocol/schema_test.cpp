/*
 * Checks the message id enumeration against the message classes, using the descriptors protobuf
 * generates, so that a schema edit which breaks their pairing fails here. Ids and classes are
 * matched by name in both directions, replies are checked to be numbered right after their
 * requests, and the contents of the schema files are counted. The exceptions are written out as
 * lists, so a new id without a class has to be entered by hand before the tests pass.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>

#include <set>
#include <string>
#include <vector>

#include "protoid.pb.h"

namespace qb {
namespace {

const google::protobuf::DescriptorPool& Pool() {
    return *google::protobuf::DescriptorPool::generated_pool();
}

// Lists the values in the order the schema declares them, not by number. The pointers belong to
// the generated descriptors, which live as long as the program, so callers free nothing.
std::vector<const google::protobuf::EnumValueDescriptor*> Ids() {
    std::vector<const google::protobuf::EnumValueDescriptor*> ids;
    const auto& type = *MSGID::MSGID_descriptor();
    ids.reserve(type.value_count());
    for (int i = 0; i < type.value_count(); ++i) ids.push_back(type.value(i));
    return ids;
}

TEST(Schema, EveryIdHasItsClassAndEveryClassItsId) {
    // clang-format off
    const std::set<std::string> idsWithoutClass = {
        "msgid_null",
        // Range markers
        "main_global_begin", "main_global_end", "proto_item_begin", "proto_item_end", "proto_task_begin",
        "proto_task_end", "proto_chat_begin", "proto_chat_end", "proto_mail_begin", "proto_mail_end",
        "table_begin_log",
        // Its body is message_null_param.
        "proto_user_data_req",
        // No schema file has a message for these.
        "gm_base_command_notify", "proto_skill_notify", "proto_item_lock_state_change_req",
        "proto_item_lock_state_change_ack"};
    // Compared for exact equality below, so an entry must go as soon as its class gets an id or
    // leaves the schema.
    const std::set<std::string> classesWithoutId = {
        "message_null_param", "message_proto_activity_list_req", "message_proto_activity_list_ack",
        "message_proto_chat_str_check_req", "message_proto_chat_str_check_ack",
        "message_proto_arena_check_init_req", "message_proto_arena_check_init_ack"};
    // clang-format on

    std::set<std::string> missing, extra;
    for (const auto* id : Ids()) {
        // A frame has two bytes for the id. A value of 65536 would be masked to 0 and fail here.
        EXPECT_EQ(id->number(), id->number() & 0xFFFF) << id->name();
        const bool hasClass = Pool().FindMessageTypeByName("message_" + id->name()) != nullptr;
        // The two flags are equal just when the expectation is broken: a class exists for a listed
        // id, or none exists for an unlisted one.
        if (hasClass == idsWithoutClass.contains(id->name())) (hasClass ? extra : missing).insert(id->name());
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "ids without their class";
    EXPECT_THAT(extra, testing::IsEmpty()) << "ids that should have no class";

    std::set<std::string> unnamed;
    for (const char* file : {"protoclient.proto", "protoserver.proto", "protolog.proto"}) {
        const auto& schema = *Pool().FindFileByName(file);
        for (int i = 0; i < schema.message_type_count(); ++i) {
            const std::string& name = schema.message_type(i)->name();
            // The prefix "message_" has 8 characters, so message_proto_login_req is looked up as
            // proto_login_req.
            if (name.starts_with("message_") && !MSGID::MSGID_descriptor()->FindValueByName(name.substr(8)))
                unnamed.insert(name);
        }
    }
    EXPECT_EQ(unnamed, classesWithoutId);
}

TEST(Schema, AReplyHasTheIdAfterItsRequest) {
    std::set<std::string> withoutReply;
    for (const auto* request : Ids()) {
        const std::string& name = request->name();
        if (!name.ends_with("_req")) continue;
        // Cutting at the last underscore turns proto_login_req into proto_login, and the reply
        // looked up is proto_login_ack.
        const auto* reply = request->type()->FindValueByName(name.substr(0, name.rfind('_')) + "_ack");
        if (reply) {
            EXPECT_EQ(reply->number(), request->number() + 1) << name;
        } else {
            withoutReply.insert(name);
        }
    }
    EXPECT_THAT(withoutReply, testing::UnorderedElementsAre("main_load_user_data_req", "proto_gm_command_req",
                                                            "proto_task_submit_req"));
    // A pair in all but its stems.
    EXPECT_EQ(MSGID::db_load_user_data_ack, MSGID::main_load_user_data_req + 1);
}

TEST(Schema, AllSevenFilesAreLinkedInWhole) {
    const struct {
        const char* name;
        int messages;
        int enumerationValues;
    } files[] = {{"protoid.proto", 0, 161},     {"protoenum.proto", 0, 316},  {"publicbase.proto", 19, 0},
                 {"protoclient.proto", 104, 0}, {"servicebase.proto", 14, 0}, {"protolog.proto", 14, 0},
                 {"protoserver.proto", 39, 0}};
    for (const auto& expected : files) {
        SCOPED_TRACE(expected.name);
        const auto* file = Pool().FindFileByName(expected.name);
        // Stops the test before the file is dereferenced, as a null pointer here means the schema
        // is not linked in.
        ASSERT_NE(file, nullptr);
        int values = 0;
        // Adds up the top-level enumerations; one nested in a message would not be counted.
        for (int i = 0; i < file->enum_type_count(); ++i) values += file->enum_type(i)->value_count();
        EXPECT_EQ(file->message_type_count(), expected.messages);
        EXPECT_EQ(values, expected.enumerationValues);
    }
}

}  // namespace
}  // namespace qb
