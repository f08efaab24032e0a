#include <mutex>
#include <thread>

#include "app/servers.h"
#include "game/screens/economy/init_script.h"
#include "game/screens/map/levels_map.h"
#include "game/support/player_test.h"
#include "platform/network/beast_web_sockets.h"
#include "platform/network/curl_http.h"
#include "platform/storage/sqlite_store.h"
#include "protocol/link/shell_link.h"
#include "service/player_store.h"
#include "support/damaged_copies.h"
#include "support/temp_folder.h"
#include "support/ui_driver.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

// The shipped scenes, wired to their servers as the program does it.
class StartUp : public PlayerTest {
protected:
    ~StartUp() override { Quit(); }

    // Over the in-memory store, or over `file` when it is set.
    void LaunchAndPressPlay() {
        engine.reset();
        world.settings.DropUnsaved();
        servers.emplace(ServerOptions{}, data.Path() / "service.db", "");
        SettingsStore* settings = &world.settings;
        if (file) settings = &store.emplace(*file);
        engine.emplace(Services{*settings, http, webSockets, world.clock, world.device, world.audio,
                                world.display, world.input},
                       resources, 1);
        servers->ProvideTo(*engine);
        engine->LoadScene(0);
        RunSeconds(1);
        EXPECT_THAT(OverflowingLabels(), testing::IsEmpty());
        ASSERT_TRUE(ClickUi(world.input, "AuthManager/LoginMenu/Buttons/Guest"));
        RunFrames(2);
    }

    // Game time stands meanwhile, so that a busy machine cannot make a reply late.
    bool AwaitReply(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine->RunFrame(0);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    bool AwaitLogins(int count) {
        return AwaitReply([&] { return world.log.Count("Got PlayFabID") >= count; });
    }

    // As a new player, from the start; returns the stars won.
    int WinTheFirstLevel() {
        LaunchAndPressPlay();
        EXPECT_TRUE(AwaitLogins(1));
        Press("Consent/Popup/Image/Right");
        Press("Daily/Image/Ok");
        EXPECT_TRUE(AwaitReply([] { return !InitScript::Instance->DailyMenu->Active(); }));
        EnterLevel(1);
        PlayOut();
        Press("Reward/Image/Collect");
        return Manager().stars;
    }

    // Quits as the program does: the engine, then the servers, then the store.
    void Quit() {
        engine.reset();
        servers.reset();
        store.reset();
    }

    TempFolder data;
    std::optional<std::filesystem::path> file;
    std::optional<platform::SqliteStore> store;
    platform::CurlHttp http;
    platform::BeastWebSockets webSockets;
    std::optional<Servers> servers;
};

TEST_F(StartUp, PlayLeadsIntoTheGameAsTheSamePlayerEachTime) {
    for (int launch = 1; launch <= 2; ++launch) {
        LaunchAndPressPlay();
        EXPECT_EQ(Scene::Name(), "game");
        EXPECT_FALSE(Scene::Find("AuthManager"));
        ASSERT_TRUE(AwaitLogins(launch));
        EXPECT_EQ(Settings().GetString("UserID"), "1");
    }
}

TEST_F(StartUp, ANewPlayerWinsTheFirstLevelAndFindsEverythingAgainAfterARestart) {
    const int stars = WinTheFirstLevel(), score = LevelManager::Score, gems = InitScript::Gems;
    EXPECT_GT(gems, InitScript::Instance->FirstGems + Manager().winRewardAmount);
    Press("MenuComplete/Image/Next");
    Press("MenuPlay/Image/Play");
    AwaitState(GameState::WaitForPopup);
    EXPECT_EQ(Manager().currentLevel, 2);

    LaunchAndPressPlay();
    ASSERT_TRUE(AwaitLogins(2));
    RunSeconds(2);
    EXPECT_EQ(LevelsMap::_instance->GetLevel(1)->StarsCount, stars);
    EXPECT_EQ(LevelsMap::_instance->CharacterLevel->Number, 2);
    EXPECT_EQ(Settings().GetInt(BestScoreKey(1)), score);
    EXPECT_EQ(TextOf("TopBar/Purse/Gems"), std::to_string(gems));
    EXPECT_EQ(TextOf("TopBar/Lives/Icon/Lifes"), "4");

    Press("SettingsButton");
    Press("Settings/Leave");
    Press("AuthManager/LoginMenu/Buttons/Guest");
    EnterLevel(2);
}

// The service starts afresh beside the damaged file, and the game hands its progress to the new account.
TEST_F(StartUp, ADamagedServiceDatabaseIsSetAsideAndTheGameStaysOnlineWithItsProgress) {
    const int stars = WinTheFirstLevel();
    ASSERT_GT(stars, 0);
    engine.reset();
    servers.reset();

    int launch = 1;
    for (const std::string& damage : DamagedCopies(data.Read("service.db"))) {
        data.Write("service.db", damage);
        LaunchAndPressPlay();
        ASSERT_TRUE(AwaitLogins(++launch));
        RunSeconds(2);
        EXPECT_TRUE(Scene::FindFirst<ShellLink>()->IsPlaying());
        engine.reset();
        servers.reset();

        EXPECT_EQ(data.Read("service.db.damaged-" + std::to_string(launch - 1)), damage);
        const service::PlayerStore players(data.Path() / "service.db", [](std::string_view) {});
        const auto player = players.Load(world.settings.GetString("GuestLoginAccount"));
        ASSERT_TRUE(player);
        const auto& levels = player->set_data().levels();
        const auto first = std::ranges::find(levels, 1, &level_info::level);
        ASSERT_NE(first, levels.end());
        EXPECT_EQ(first->star(), stars);
    }
}

// A page of the settings file overwritten after a sound start: the game comes back as the same guest, with
// its stars.
TEST_F(StartUp, ADamagedSettingsFileKeepsTheGuestAndItsStars) {
    file = data.Path() / "settings.db";
    const int stars = WinTheFirstLevel();
    ASSERT_GT(stars, 0);
    const std::string account = Settings().GetString("GuestLoginAccount");
    ASSERT_FALSE(account.empty());
    Quit();
    LaunchAndPressPlay();
    ASSERT_TRUE(AwaitLogins(2));
    Quit();

    const std::string sound = data.Read("settings.db");
    constexpr std::size_t kPage = 4096;
    ASSERT_GE(sound.size(), 2 * kPage);
    for (std::size_t page = 0; page < sound.size() / kPage; ++page) {
        data.Write("settings.db", std::string(sound).replace(page * kPage + 100, 4, "\xde\xad\xbe\xef"));
        LaunchAndPressPlay();
        ASSERT_TRUE(AwaitLogins(3 + static_cast<int>(page)));
        RunSeconds(2);
        EXPECT_EQ(Settings().GetString("GuestLoginAccount"), account) << "page " << page;
        EXPECT_EQ(Settings().GetString("UserID"), "1") << "page " << page;
        EXPECT_EQ(LevelsMap::_instance->GetLevel(1)->StarsCount, stars) << "page " << page;
        Quit();
        EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("is damaged"))) << "page " << page;
    }
}

TEST(Servers, ANamedHostAlsoServesThePagesThatAreNotNamed) {
    platform::HeadlessServices world;
    Resources resources({});
    Servers servers({.shell = {.loginAddress = "play.example.com"}, .timeUrl = "https://clock.example/now"},
                    "", "");
    Engine engine(world.View(), resources, 1);
    servers.ProvideTo(engine);
    EXPECT_EQ(ShellSettings::Current().manifestUrl, "https://play.example.com/version_match/version.json");
    EXPECT_EQ(Engine::Provided<WorldTimeSource>()->url, "https://clock.example/now");
}

// Takes lines from any thread.
class LockedLog final : public LogSink {
public:
    void Write(LogLevel, std::string_view text) override {
        const std::scoped_lock guard(lock);
        lines.emplace_back(text);
    }
    std::vector<std::string> Lines() {
        const std::scoped_lock guard(lock);
        return lines;
    }

private:
    std::mutex lock;
    std::vector<std::string> lines;
};

TEST(Servers, TheLocalServiceReportsToTheGamesLog) {
    platform::HeadlessServices world;
    Resources resources({});
    LockedLog log;
    Servers servers({}, "", "", &log);
    Engine engine(world.View(), resources, 1);
    servers.ProvideTo(engine);
    const ShellSettings& shell = ShellSettings::Current();

    platform::BeastWebSockets sockets;
    bool open = false;
    const auto socket = sockets.Connect(fmt::format("ws://{}:{}", shell.loginAddress, shell.loginPort),
                                        {.onOpen = [&] { open = true; }});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    const auto await = [&](const std::function<bool()>& done) {
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            sockets.Poll();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    };
    ASSERT_TRUE(await([&] { return open; }));
    socket->Send("\x01");
    EXPECT_TRUE(await([&] { return !log.Lines().empty(); }));
    EXPECT_THAT(log.Lines(), testing::ElementsAre("The game service: dropped a frame without an id"));
}

}  // namespace
}  // namespace qb
