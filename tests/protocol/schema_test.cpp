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

std::vector<const google::protobuf::EnumValueDescriptor*> Ids() {
    std::vector<const google::protobuf::EnumValueDescriptor*> ids;
    const auto& type = *MSGID::MSGID_descriptor();
    for (int i = 0; i < type.value_count(); ++i) ids.push_back(type.value(i));
    return ids;
}

bool IsRangeMarker(const std::string& name) {
    return name.ends_with("_begin") || name.ends_with("_end") || name == "table_begin_log";
}

TEST(Schema, EveryIdFitsTwoBytesAndHasItsClass) {
    std::set<std::string> withoutClass;
    for (const auto* id : Ids()) {
        EXPECT_EQ(id->number(), id->number() & 0xFFFF) << id->name();
        if (IsRangeMarker(id->name())) continue;
        if (!Pool().FindMessageTypeByName("message_" + id->name())) withoutClass.insert(id->name());
    }
    EXPECT_THAT(withoutClass,
                testing::UnorderedElementsAre("msgid_null", "proto_user_data_req", "gm_base_command_notify",
                                              "proto_skill_notify", "proto_item_lock_state_change_req",
                                              "proto_item_lock_state_change_ack"));
}

TEST(Schema, AReplyHasTheIdAfterItsRequest) {
    std::set<std::string> withoutReply;
    for (const auto* request : Ids()) {
        const std::string& name = request->name();
        if (!name.ends_with("_req")) continue;
        const auto* reply = request->type()->FindValueByName(name.substr(0, name.rfind('_')) + "_ack");
        if (reply) {
            EXPECT_EQ(reply->number(), request->number() + 1) << name;
        } else {
            withoutReply.insert(name);
        }
    }
    EXPECT_THAT(withoutReply, testing::UnorderedElementsAre("main_load_user_data_req", "proto_gm_command_req",
                                                            "proto_task_submit_req"));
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
        ASSERT_NE(file, nullptr);
        int values = 0;
        for (int i = 0; i < file->enum_type_count(); ++i) values += file->enum_type(i)->value_count();
        EXPECT_EQ(file->message_type_count(), expected.messages);
        EXPECT_EQ(values, expected.enumerationValues);
    }
}

}  // namespace
}  // namespace qb
