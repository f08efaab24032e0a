/*
 * Builds the shell on scripted services and plays the servers' side of its login by hand. Launch
 * starts the engine in the login scene; the client then connects to the login gateway, whose reply
 * names the game gateway, and connects again there for the player's records. The count in accepted
 * marks which connections have been dealt with, so the steps must run in the order in which the
 * client connects. Replies and checks go to the latest connection.
 */
#include "shell/shell_test.h"

#include "shell/login/download_menu_handler.h"
#include "support/ui_driver.h"

namespace qb {

ShellTest::ShellTest() {
    // The scene files below name their components, so these types are registered before a scene
    // loads.
    resources.components.Add<Main>();
    resources.components.Add<AuthManager>();
    resources.components.Add<DownloadMenuHandler>();
    resources.components.Add<FakeScreens>();
    resources.AddFile("Scenes/login.json", R"({"children": [
        {"name": "Camera", "components": {"Camera": {}}},
        {"name": "Main", "components": {"Main": {}}},
        {"include": "Login/AuthManager"}]})");
    resources.AddFile("Scenes/game.json",
                      R"({"children": [{"name": "Screens", "components": {"FakeScreens": {}}}]})");
    // The client's address lookup gets this answer, which sends it to the login gateway.
    world.http.Answer("/logingateservice", "ip=10.0.0.5&port=9001");
}

void ShellTest::Launch(AppleSignIn* apple) {
    Launch(world.View(), apple);
}

void ShellTest::Launch(Services services, AppleSignIn* apple) {
    // The old engine goes first, so that settings it leaves unsaved are dropped with the rest and
    // a restart finds just what was saved.
    engine.reset();
    world.settings.DropUnsaved();
    // Connections of an earlier run stay in the list; counting them as accepted makes the next
    // wait look for a new one.
    accepted = Connections();
    engine.emplace(services, resources, 1);
    // Provided before the scene loads, so that its components can find them from the start.
    engine->Provide(shellSettings);
    if (apple) engine->Provide(*apple);
    engine->LoadScene(0);
    RunFrames(1);
}

void ShellTest::PressPlay() {
    RunSeconds(1);
    ASSERT_TRUE(ClickUi(world.input, "AuthManager/LoginMenu/Buttons/Guest"));
    RunFrames(2);
}

std::vector<std::string> ShellTest::TakeNews() {
    // Swaps in an empty list, so a second call returns just what came in between. Inactive screens
    // are searched too, because a test may hide them; with no screens at all, at(0) throws.
    return std::exchange(Scene::FindAll<FakeScreens>(Search::IncludeInactive).at(0)->news, {});
}

void ShellTest::AcceptNextConnection() {
    // A connection that the client has already dropped does not count, so the wait goes on to the
    // one after it.
    ASSERT_TRUE(RunUntil([&] { return Connections() > accepted && !Peer().dropped; }, 1));
    accepted = Connections();
    Peer().Accept();
    RunFrames(1);
}

void ShellTest::Reply(MessageId id, const ProtoMessage& message) {
    Peer().SendBinary(WriteFrame(id, message));
    RunFrames(1);
}

int ShellTest::CountSent(MessageId id) {
    // Counts on the latest connection, so frames sent to the login gateway are out of reach once
    // the client has moved on.
    return static_cast<int>(
        std::ranges::count(Peer().received, id, [](auto& bytes) { return ReadFrame(bytes)->id; }));
}

void ShellTest::ReadSent(MessageId id, ProtoMessage& message) {
    ASSERT_GT(CountSent(id), 0) << LogName(id) << " was not sent";
    for (const std::string& bytes : Peer().received) {
        const Frame frame = *ReadFrame(bytes);
        // Frames with other ids pass without being parsed. The loop does not stop at the first
        // match, so the last one is what remains in the message.
        ASSERT_TRUE(frame.id != id || ParseMessage(frame.body, message));
    }
}

void ShellTest::RegisterAtLoginGateway() {
    AcceptNextConnection();
    message_proto_register_ack registered;
    registered.set_account(kAccount);
    Reply(MSGID::proto_register_ack, registered);
}

message_proto_login_ack ShellTest::LoginReply() {
    message_proto_login_ack reply;
    reply.set_account(kAccount);
    // A different address from the one the lookup gave, so the client has to open a second
    // connection.
    reply.set_gate_ip("10.0.0.6");
    reply.set_gate_port(9002);
    reply.set_main_type(3);
    reply.set_main_id(4);
    return reply;
}

void ShellTest::LogInAtLoginGateway() {
    RegisterAtLoginGateway();
    Reply(MSGID::proto_login_ack, LoginReply());
}

void ShellTest::LogInAtGameGateway() {
    AcceptNextConnection();
    Reply(MSGID::proto_register_ack, message_proto_register_ack());
    // The query is answered if the client made it; a login that skips it goes straight on.
    if (CountSent(MSGID::proto_query_userinfo_req) > 0) {
        Reply(MSGID::proto_query_userinfo_ack, message_proto_query_userinfo_ack());
    }
    message_proto_login_main_ack player;
    player.set_uid(kUid);
    Reply(MSGID::proto_login_main_ack, player);

    // Tests compare against these values, such as max_level 9 and the two free days, so changing
    // one here means changing them there.
    message_proto_user_data_ack records;
    records.set_tick(1000);
    records.mutable_feature()->set_name(kAccount);
    records.mutable_set_data()->set_max_level(9);
    records.mutable_cli_scatter_data()->set_free_ads_days(2);
    Reply(MSGID::proto_user_data_ack, records);
}

void ShellTest::LaunchAndLogIn() {
    Launch();
    LogInAtLoginGateway();
    LogInAtGameGateway();
    ASSERT_TRUE(Main::Instance->IsPlaying);
}

}  // namespace qb
