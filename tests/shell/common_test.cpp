#include <array>
#include <atomic>
#include <thread>

#include "engine/ui/graphics/label.h"
#include "shell/common/event_manager.h"
#include "shell/common/scene_utils.h"
#include "shell/common/singleton.h"
#include "shell/common/tools.h"
#include "shell/common/utils.h"
#include "shell/common/zorva_singleton.h"
#include "support/engine_test.h"

namespace qb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using ShellCommon = EngineTest;

constexpr EventDefine kEvent = EventDefine::ConnectServer;

struct Ear {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    void Letter(char letter) { heard += letter; }
    void DropB() { EventManager::RemoveListener(kEvent, Callback(this, &Ear::B)); }

    std::string heard;
};

TEST_F(ShellCommon, TheBusCallsInOrderAndRemovesTheLastEqualListener) {
    Ear ear;
    Ear stranger;
    for (const auto method : {&Ear::A, &Ear::DropB, &Ear::B, &Ear::A}) {
        EventManager::AddListener(kEvent, Callback(&ear, method));
    }
    EventManager::RemoveListener(kEvent, Callback(&stranger, &Ear::A));
    EventManager::Broadcast(kEvent);
    EXPECT_EQ(ear.heard, "aba");

    EventManager::RemoveListener(kEvent, Callback(&ear, &Ear::A));
    EventManager::Broadcast(kEvent);
    EXPECT_EQ(ear.heard, "abaa");

    EventManager::AddListener(EventDefine::ConnectServerFail, Callback(&ear, &Ear::Letter));
    EventManager::PermanentMessages = {EventDefine::ConnectServerFail};
    EventManager::Cleanup();
    EventManager::Broadcast(kEvent);
    EventManager::Broadcast(EventDefine::ConnectServerFail, 'z');
    EXPECT_EQ(ear.heard, "abaaz");
}

TEST_F(ShellCommon, TheBusRefusesMixedSignatures) {
    Ear ear;
    const Callback plain(&ear, &Ear::A);
    const Callback withArgument(&ear, &Ear::Letter);
    EventManager::AddListener(kEvent, plain);
    EXPECT_THAT([&] { EventManager::AddListener(kEvent, withArgument); },
                ThrowsMessage<EventManager::ListenerException>(HasSubstr(
                    "ConnectServer. Current listeners have type Callback and listener being added has "
                    "type Callback`1")));
    EXPECT_THROW(EventManager::RemoveListener(kEvent, withArgument), EventManager::ListenerException);
    EXPECT_THROW(EventManager::Broadcast(kEvent, 'x'), EventManager::BroadcastException);

    EventManager::RemoveListener(kEvent, plain);
    EXPECT_THAT(
        [&] { EventManager::RemoveListener(kEvent, plain); },
        ThrowsMessage<EventManager::ListenerException>(HasSubstr("doesn't know about this event type")));
}

struct Counted : common::Singleton<Counted> {
    Counted() { ++made; }
    static inline std::atomic<int> made = 0;
};

TEST_F(ShellCommon, APlainSingletonIsMadeOnceARun) {
    Counted::made = 0;
    std::vector<std::jthread> threads(8);
    for (std::jthread& thread : threads) thread = std::jthread([] { Counted::Instance(); });
    threads.clear();
    EXPECT_EQ(Counted::made, 1);
    Restart();
    Counted::Instance();
    EXPECT_EQ(Counted::made, 2);
}

class Lone : public ZorvaSingleton<Lone> {};

TEST_F(ShellCommon, ASceneSingletonOutlivesLoadsAndDismissesCopies) {
    resources.components.Add<Lone>();
    resources.AddFile("Scenes/lone.json", R"({"children": [{"name": "Copy", "components": {"Lone": {}}}]})");
    const Ref<Lone> first = &Lone::Instance();
    engine->LoadScene("lone");
    RunFrames(1);
    EXPECT_THAT(Scene::FindAll<Lone>(Search::IncludeInactive), testing::ElementsAre(first));

    first->Object().Destroy();
    RunFrames(1);
    engine->LoadScene("lone");
    EXPECT_EQ(Lone::Instance().Name(), "Copy");
}

class EarlyReader : public Component {
    void OnCreate() override { Lone::Instance(); }
};

// The scene's copy is found before it wakes, so it is in the slot when its own set-up runs, and goes.
TEST_F(ShellCommon, ASceneSingletonFoundBeforeItWakesGivesWayToAHiddenOne) {
    resources.components.Add<Lone>();
    resources.components.Add<EarlyReader>();
    resources.AddFile("Scenes/early.json", R"({"children": [
        {"name": "Reader", "components": {"EarlyReader": {}}},
        {"name": "Copy", "components": {"Lone": {}}}]})");
    engine->LoadScene("early");
    RunFrames(1);
    EXPECT_FALSE(Scene::Find("Copy"));
    EXPECT_EQ(Lone::Instance().Name(), "");
    EXPECT_THAT(Scene::FindAll<Lone>(Search::IncludeInactive), testing::SizeIs(1));
}

TEST_F(ShellCommon, TimeHelpersKeepTheirZones) {
    world.clock.localOffset = std::chrono::hours(8);
    EXPECT_EQ(Tools::GetClientUTCSec(), 1714564800U);
    EXPECT_EQ(Tools::GetClientLocalSec(), 1714564800U + 28800);
    EXPECT_EQ(Utils::Tick(), static_cast<std::uint32_t>(62135596800000 + 1714593600000));
    EXPECT_EQ(Utils::TimestampToYearMonthDay(1714582800), "2024-05-02 01:00:00");
    EXPECT_EQ(Utils::TimestampToDay(1714582800), "02");
    for (const char* date : {"2024-05-01 12:00:00", "2024-05-01T12:00:00.75Z", "2024/05/01 12:00:00",
                             "05/01/2024 12:00:00", "2024-05-01 12:00"}) {
        EXPECT_EQ(Utils::DateStrToTimestamp(date), 1714564800U) << date;
    }
    EXPECT_EQ(Utils::DateStrToTimestamp("2024-05-01"), 1714521600U);
    for (const char* notADate : {"2024-05-01 noon", "2024-05-01Z1", "", "12:00:00"}) {
        EXPECT_THROW(Utils::DateStrToTimestamp(notADate), std::invalid_argument) << notADate;
    }
    EXPECT_EQ(Utils::FormatTimeToHMS(360'065), "100:01:05");
}

TEST_F(ShellCommon, TextHelpersTakeAnyInput) {
    EXPECT_EQ(Utils::DecimalToBase(62 * 62 + 10 * 62 + 61, 62), "1Az");
    EXPECT_EQ(Utils::BaseToDec("1Az", 62), 62 * 62 + 10 * 62 + 61);
    EXPECT_EQ(Utils::BaseToDec("1G", 16), 32);
    for (const char* bad : {"", "1-", "10000000000000000"}) EXPECT_EQ(Utils::BaseToDec(bad, 16), 0) << bad;

    EXPECT_EQ(Utils::ToUTF8(Utils::RemoveUTF8Bom("\xEF\xBB\xBF莓\xFF")), "莓\uFFFD");
    EXPECT_EQ(Utils::ToUTF8(static_cast<const int*>(nullptr)), "Error");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("object is null ..."));
    std::array<char, 4> chars = {'a', 'b', 'c', 'd'};
    Tools::ClearCharArray(chars, 2);
    EXPECT_EQ(std::string(chars.data(), 4), std::string("\0\0cd", 4));
    Tools::ClearCharArray(std::span(chars).first(3), 9);
    EXPECT_EQ(chars[3], 'd');
    EXPECT_TRUE(Tools::CheckName("Pip草莓7"));
    EXPECT_FALSE(Tools::CheckName("Pip_7"));
}

TEST_F(ShellCommon, SceneHelpersWorkOnLiveObjects) {
    const Ref<SceneObject> parent = Make(R"({"children": [{"name": "A"}, {"name": "B"}]})");
    const Ref<SceneObject> child = parent->Child(0);
    Utils::DestroyAllChilds(*parent, true);
    EXPECT_EQ(parent->ChildCount(), 0);
    RunFrames(1);
    EXPECT_FALSE(child);

    const Ref<Label> label = Utils::GetOrAddComponent<Label>(parent);
    EXPECT_EQ(Utils::GetOrAddComponent<Label>(parent), label);
    label->text = "m";
    const float letter = Utils::GetTextLen(*label);
    label->text = "草";
    const float ideogram = Utils::GetTextLen(*label);
    label->text = "m草m";
    EXPECT_FLOAT_EQ(Utils::GetTextLen(*label), 2 * letter + ideogram);
    label->fontSize *= 2;
    EXPECT_FLOAT_EQ(Utils::GetTextLen(*label), 4 * letter + 2 * ideogram);
    EXPECT_TRUE(Utils::recycleList.empty());
}

}  // namespace
}  // namespace qb
